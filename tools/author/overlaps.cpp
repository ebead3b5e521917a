/*
 * Warns of pieces whose level tops overlap at the same height. It gathers the level, upward
 * triangles of track and walls, sorts them by height, and compares each with those just above it.
 * Two triangles overlap unless an edge of one has the other wholly beyond it.
 */
#include "author/overlaps.h"

#include <fmt/core.h>

#include <set>

#include "author/workshop.h"
#include "platform/render/mesh_renderer.h"

namespace velk {
namespace {

constexpr float kSamePlane = 0.002f;
// Pieces that only touch overlap by less than this.
constexpr float kTouching = 0.02f;

/// A level triangle that faces up.
struct Top {
    std::array<Vec3, 3> corners;
    const PieceSource* source;

    float height() const { return corners[0].y; }
};

void CollectTops(const MeshRenderer& renderer, const PieceSource& source, std::vector<Top>& tops) {
    const Mesh& mesh = *renderer.sharedMesh();
    const std::vector<Mesh::Index> indices = mesh.AllTriangles();
    const auto cornerAt = [&](std::size_t i) {
        return renderer.object().PointToWorld(mesh.vertices()[indices[i]].position);
    };
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 a = cornerAt(i), b = cornerAt(i + 1), c = cornerAt(i + 2);
        // Corners at 0, 0.0004 and 0.0005 add up to 0.0009, below the limit of 0.001, and count as
        // level.
        const bool isLevel = std::abs(b.y - a.y) + std::abs(c.y - a.y) < kSamePlane / 2;
        // The y of the cross product is twice the area, and positive only when the triangle faces
        // up, so this also drops slivers.
        if (isLevel && Cross(b - a, c - a).y > kTouching * kTouching) tops.push_back({{a, b, c}, &source});
    }
}

/// Whether all of `other` lies outside one of the edges of `top`.
bool IsBeyondAnEdge(const Top& top, const Top& other) {
    for (int i = 0; i < 3; ++i) {
        // Points inward only because CollectTops keeps triangles that wind upwards. A corner 0.01
        // inside the edge still counts as outside.
        const Vec3 from = top.corners[i], inward = Normalized(Cross(kUp, top.corners[(i + 1) % 3] - from));
        if (std::ranges::all_of(other.corners, [&](Vec3 corner) { return Dot(corner - from, inward) < kTouching; }))
            return true;
    }
    return false;
}

} // namespace

std::vector<std::string> FindOverlaps(const std::vector<Workpiece>& pieces) {
    std::vector<Top> tops;
    for (const Workpiece& piece : pieces) {
        // The walls along edges are made to overlap, and what stands on the course is raised above it.
        if (!piece.controller().GetPassage().isTrack && piece.source().kind != "wall") continue;
        for (const MeshRenderer* renderer : piece.controller().object().GetAllBelow<MeshRenderer>())
            if (renderer->sharedMesh()) CollectTops(*renderer, piece.source(), tops);
    }
    std::ranges::stable_sort(tops, {}, &Top::height);

    std::vector<std::string> warnings;
    std::set<std::pair<const PieceSource*, const PieceSource*>> reported;
    for (auto a = tops.begin(); a != tops.end(); ++a) {
        // The sort lets this stop at the first triangle that is too high.
        for (auto b = a + 1; b != tops.end() && b->height() - a->height() < kSamePlane; ++b) {
            // Asked both ways, since the edge that parts them may belong to either triangle.
            if (a->source == b->source || IsBeyondAnEdge(*a, *b) || IsBeyondAnEdge(*b, *a)) continue;
            // Ordering the two makes a and b the same pair as b and a, so many overlapping
            // triangles give one warning.
            const auto [first, second] = std::minmax(a->source, b->source);
            if (reported.emplace(first, second).second)
                warnings.push_back(fmt::format("{}: the top of {} overlaps that of {} in one plane",
                                               second->body.origin(), second->name, first->name));
        }
    }
    return warnings;
}

} // namespace velk
