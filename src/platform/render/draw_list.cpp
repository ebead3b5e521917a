#include "platform/render/draw_list.h"

#include "platform/render/device/program.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace velk {

void DrawList::AddMesh(const Mesh& shape, std::span<const std::shared_ptr<Material>> materials, const Mat4& toWorld) {
    const Bounds bounds = shape.bounds().Transformed(toWorld);
    const bool seen = view_.Sees(bounds);
    const Mesh& mesh = shape.AsSeen(view_.PixelsAcross(bounds));
    const int count = std::min(mesh.subMeshCount(), static_cast<int>(materials.size()));
    for (int first = 0, last = 0; first < count; first = ++last) {
        while (last + 1 < count && materials[last + 1] == materials[first]) ++last;
        const Material* material = materials[first].get();
        if (!material || (!tag.empty() && !material->HasTag(tag))) continue;
        const Shader* shader = replacement ? replacement : material->shader.get();
        // A driver finishes compiling at a shader's first draw. Better all at a level's start than as they come in
        // sight.
        if (!seen && Program::IsBuilt(*shader)) continue;

        const bool isSolid = material->blend == Blend::Opaque;
        // By its far end, a mesh that spans the level comes after all that stands on it.
        const float reach = isSolid ? Dot(glm::abs(view_.forward), bounds.extents) : 0;
        (isSolid ? solid : blended)
            .push_back(
                {&mesh, first, last, material, shader, toWorld, bounds, view_.DepthOf(bounds.center) + reach, seen});
    }
}

void DrawList::AddParticle(const Particle& particle) {
    if (!replacement) particles.push_back(particle);
}

void DrawList::Sort() {
    std::ranges::stable_sort(solid, std::less{}, &Item::depth);
    std::ranges::stable_sort(blended, std::greater{}, &Item::depth);
    std::ranges::stable_sort(particles, std::greater{}, &Particle::size);
}

} // namespace velk
