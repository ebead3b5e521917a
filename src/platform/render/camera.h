#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/enum_names.h"
#include "platform/core/geometry.h"
#include "platform/core/layer_mask.h"
#include "platform/scene/component.h"

namespace velk {

class RenderTexture;
class Shader;

/// What a camera shows where it sees nothing. `Keep` lets the cameras before it show through.
enum class Backdrop { Sky, Color, Keep };
VELK_ENUM(Backdrop, Sky, Color, Keep)

/// Looks along its object's +z. Every frame draws the enabled cameras, lowest `depth` first.
class Camera : public Component {
public:
    static constexpr bool kRunsInEditMode = true;

    /// The enabled ones, lowest depth first.
    static std::vector<Camera*> AllLive();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// That of its target, or else of the screen.
    Vec2 pixelSize() const;
    /// Pixels from the lower left, with the distance in front of the camera as z.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;
    /// From the world to clip space, for a picture of that width over height.
    Mat4 ViewProjection(float aspect) const;

    /// Draws into `target` now, enabled or not. Without a target there is nothing to do: the frame will draw it.
    void Render() const;
    /// Likewise, but only what has a material with that tag (everything for an empty one), all with that shader.
    void RenderWithShader(const Shader& shader, std::string_view tag) const;

    bool orthographic = false;
    float orthographicSize = 5; ///< Half the height that it sees.
    float fieldOfView = 60;     ///< From bottom to top.
    float nearClip = 0.3f;
    float farClip = 200;
    float depth = 0;
    LayerMask layers = LayerMask::All();
    Backdrop backdrop = Backdrop::Sky; ///< Without a skybox, the colour.
    Color backgroundColor = kBlack;
    std::shared_ptr<RenderTexture> target;

private:
    /// Half the height that it sees at that distance.
    float HalfHeightAt(float distance) const;
};

} // namespace velk
