#pragma once

#include <fmt/core.h>

#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "support/frames.h"

namespace velk {

inline constexpr Color kPureRed{1, 0, 0}, kPureGreen{0, 1, 0}, kPureBlue{0, 0, 1};

MATCHER_P(Shows, color, "") {
    const Vec4 error = glm::abs(arg.channels() - color.channels());
    *result_listener << fmt::format("{:.2f} {:.2f} {:.2f} {:.2f}", arg.r, arg.g, arg.b, arg.a);
    return std::max({error.x, error.y, error.z, error.w}) < 0.03f;
}

/// A small screen, and a camera 5 units before the origin that clears it to black.
class Stage : public testing::Test {
protected:
    Stage() {
        Screen::width = 160;
        Screen::height = 120;
    }

    /// `material` is written as in a file.
    static MeshRenderer& Put(std::string_view mesh, std::string_view material, Vec3 position, Vec3 scale = Vec3(1)) {
        SceneObject& object = MakeFromYaml(
            fmt::format("{{name: thing, MeshRenderer: {{mesh: Meshes/{}, materials: [{}]}}}}", mesh, material));
        object.setPosition(position);
        object.setLocalScale(scale);
        return *object.Get<MeshRenderer>();
    }
    static std::string Unlit(Color color) {
        return fmt::format("{{shader: Shaders/Unlit, _Color: [{}, {}, {}, 1]}}", color.r, color.g, color.b);
    }

    /// The colour of the pixel in which that point of the world is seen.
    Color Seen(Vec3 world) const {
        const Vec3 pixel = camera.WorldToScreenPoint(world);
        return Renderer::Capture().pixel(int(pixel.x), int(pixel.y));
    }

    Camera& camera = *MakeFromYaml("{name: eye, position: [0, 0, -5], Camera: }").Get<Camera>();
};

} // namespace velk
