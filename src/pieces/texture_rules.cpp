/*
 * Rewrites texture coordinates in a part's own mesh, reached through OwnVertices, so a missing
 * part, renderer or mesh leaves nothing to change.
 */
#include "pieces/texture_rules.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"

namespace velk {

std::span<Vertex> OwnVertices(SceneObject* part) {
    MeshRenderer* renderer = part ? part->Get<MeshRenderer>() : nullptr;
    if (!renderer || !renderer->sharedMesh()) return {};
    return renderer->OwnMesh().EditVertices();
}

void SetUVs(SceneObject* part, std::size_t first, std::initializer_list<Vec2> uvs) {
    const std::span<Vertex> vertices = OwnVertices(part);
    for (const Vec2& uv : uvs)
        if (first < vertices.size()) vertices[first++].uv = uv;
}

void FitSlabFace(SceneObject* slab, std::size_t face, Vec2 reach) {
    // Flips one axis to get the other two corners: a reach of (0.5, 0.5) gives (1, 1), (0, 0), (0,
    // 1) and (1, 0), in the order of the face's vertices.
    const Vec2 crossed(reach.x, -reach.y);
    SetUVs(slab, face, {0.5f + reach, 0.5f - reach, 0.5f - crossed, 0.5f + crossed});
}

void FitSlab(SceneObject* slab, float width, float length, float direction, SlabBottom bottom) {
    for (auto& [position, normal, uv] : OwnVertices(slab)) {
        const float across = width * Sign(position.x), along = length * Sign(position.z);
        const float upperEdge = position.y > kFacing ? 1 : 0;
        // A bottom that is kept fails this test with its negative normal.y, and passes the side
        // tests untouched when it faces straight down.
        if ((bottom == SlabBottom::asTop ? std::abs(normal.y) : normal.y) > kFacing) {
            // Positions count only by their sign: a width of 4 gives 0.5 - 4/8 = 0 and 0.5 + 4/8 =
            // 1, one whole texture.
            uv = 0.5f + Vec2(across, direction * along) / 8.f;
        } else if (std::abs(normal.z) > kFacing) {
            uv = {0.5f + Sign(normal.z) * across / 4, upperEdge};
        } else if (std::abs(normal.x) > kFacing) {
            uv = {0.5f - along / 4, upperEdge};
        }
    }
}

} // namespace velk
