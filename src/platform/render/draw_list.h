#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/render/particle_system.h"
#include "platform/render/view.h"

namespace velk {

class Material;
class Mesh;
class Shader;

/// What one camera has to draw, culled and in the order of drawing.
class DrawList {
public:
    struct Item {
        const Mesh* mesh;
        int firstSubMesh, lastSubMesh; ///< Neighbours with one material are drawn at once.
        const Material* material;
        const Shader* shader;
        Mat4 toWorld;
        Bounds bounds;
        float depth;
        bool seen;
    };

    struct Particle {
        Vec3 position, velocity;
        float size;
        Color color;
        float glow;
        ParticleLook look;
    };

    /// With a `replacement`, only meshes whose material has the tag are taken, and drawn with that shader.
    DrawList(const View& view, const Shader* replacement, std::string_view tag)
        : view_(view), replacement(replacement), tag(tag) {}

    const View& view() const { return view_; }
    void AddMesh(const Mesh& mesh, std::span<const std::shared_ptr<Material>> materials, const Mat4& toWorld);
    void AddParticle(const Particle& particle);
    /// Solid things from near to far, so that hidden pixels are never shaded; the others from far to near;
    /// and particles from large to small, so that sparks show on a glow.
    void Sort();

    std::vector<Item> solid, blended;
    std::vector<Particle> particles;

private:
    const View& view_;
    const Shader* replacement;
    std::string_view tag;
};

} // namespace velk
