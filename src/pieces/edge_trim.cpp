#include "pieces/edge_trim.h"

#include <array>

#include "platform/render/draw_list.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"

namespace velk {

VELK_COMPONENT(EdgeTrim);

namespace {

constexpr float kWidth = 0.13f;
/// Enough that a far edge still shows from a low angle, and too little to be taken for a kerb.
constexpr float kProud = 0.03f;
/// Across a band, from the floor to down its side: places and normals, each as outward and up from the edge.
const std::pair<Vec2, Vec2> kProfile[] = {{{-kWidth, 0.001f}, {-0.8f, 1}},
                                          {{-kWidth + 0.04f, kProud}, {-0.1f, 1}},
                                          {{0.015f, kProud}, {0.4f, 1}},
                                          {{0.015f, -0.13f}, {1, 0.2f}}};
/// A floor this far beyond an edge, and within so much of its height, carries it on.
constexpr float kReach = 0.02f, kStep = 0.06f;

struct Triangle {
    std::array<Vec3, 3> corners;
    Vec3 normal;
    Bounds bounds;

    Vec3 corner(int i) const { return corners[i % 3]; }
    bool HasEdge(Vec3 from, Vec3 to) const {
        for (int i = 0; i < 3; ++i)
            if (corner(i) == from && corner(i + 1) == to) return true;
        return false;
    }
    Vec3 Outward(int edge) const { return Normalized(Cross(corner(edge + 1) - corner(edge), normal)); }
};

/// A part of a line, from 0 to 1.
struct Span {
    float from = 0, to = 1;

    /// Keeps the part in which a quantity that has those values at the line's ends is below zero.
    void KeepBelowZero(float atStart, float atEnd) {
        if (atStart > 0 && atEnd > 0) to = -1;
        if (atStart > 0 && atEnd <= 0) from = std::max(from, atStart / (atStart - atEnd));
        if (atStart <= 0 && atEnd > 0) to = std::min(to, atStart / (atStart - atEnd));
    }
};

std::vector<Triangle> FloorsOf(const SceneObject& level) {
    Mesh all;
    for (const MeshRenderer* renderer : level.GetAllBelow<MeshRenderer>())
        for (int i = 0; i < std::ssize(renderer->sharedMaterials()); ++i)
            if (const auto material = renderer->sharedMaterial(i); material && material->HasTag("Trimmed"))
                all.Append({renderer->sharedMesh().get(), i, renderer->object().localToWorld()});

    std::vector<Triangle> floors;
    const auto indices = all.triangles(0);
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const auto at = [&](int n) { return all.vertices()[indices[i + n]].position; };
        Triangle triangle{{at(0), at(1), at(2)}, Normalized(Cross(at(1) - at(0), at(2) - at(0))), {at(0)}};
        for (const Vec3& corner : triangle.corners) triangle.bounds.Include(Bounds{corner, Vec3(kStep)});
        if (triangle.normal.y > 0) floors.push_back(triangle);
    }
    return floors;
}

Span PartOver(const Triangle& floor, Vec3 from, Vec3 to) {
    Span span;
    const auto keepBehind = [&](Vec3 point, Vec3 normal, float margin) {
        span.KeepBelowZero(Dot(from - point, normal) - margin, Dot(to - point, normal) - margin);
    };
    for (int edge = 0; edge < 3; ++edge) keepBehind(floor.corner(edge), floor.Outward(edge), kReach / 4);
    for (const float side : {1.f, -1.f}) keepBehind(floor.corner(0), floor.normal * side, kStep);
    return span;
}

/// The parts of the line that lie over no floor.
std::vector<Span> OpenParts(const std::vector<Triangle>& floors, Vec3 from, Vec3 to) {
    const Bounds line{(from + to) * 0.5f, glm::abs(to - from) * 0.5f};
    std::vector<Span> covered{{1, 1}};
    for (const Triangle& floor : floors) {
        const Vec3 gap = glm::abs(floor.bounds.center - line.center) - floor.bounds.extents - line.extents;
        if (gap.x > 0 || gap.y > 0 || gap.z > 0) continue;
        if (const Span span = PartOver(floor, from, to); span.from < span.to) covered.push_back(span);
    }
    std::ranges::sort(covered, {}, &Span::from);

    std::vector<Span> open;
    float reached = 0;
    for (const Span& span : covered) {
        if (span.from > reached) open.push_back({reached, span.from});
        reached = std::max(reached, span.to);
    }
    return open;
}

void AddBand(Mesh& mesh, Vec3 from, Vec3 to, Vec3 outward, Vec3 normal) {
    mesh.AddSheet(1, std::size(kProfile) - 1, [&](Vec2 at) {
        const auto& [place, facing] = kProfile[RoundToInt(at.y * (std::size(kProfile) - 1))];
        return Vertex{Lerp(from, to, at.x) + outward * place.x + normal * place.y,
                      Normalized(outward * facing.x + normal * facing.y), at};
    });
}

void TrimEdge(Mesh& mesh, const std::vector<Triangle>& floors, const Triangle& floor, int edge) {
    const Vec3 start = floor.corner(edge), end = floor.corner(edge + 1), way = end - start,
               outward = floor.Outward(edge);
    const Vec3 along = Normalized(way), beyond = start + outward * kReach;
    if (std::ranges::any_of(floors, [&](const Triangle& other) { return other.HasEdge(end, start); })) return;
    for (const auto [from, to] : OpenParts(floors, beyond, beyond + way)) {
        if ((to - from) * Length(way) < kReach) continue;
        // Where another floor cuts it short, it runs on to meet that floor's band.
        const float before = from > 0 ? kWidth - kReach : kReach / 2, after = to < 1 ? kWidth - kReach : kReach / 2;
        AddBand(mesh, start + way * from - along * before, start + way * to + along * after, outward, floor.normal);
    }
}

} // namespace

std::shared_ptr<Mesh> EdgeTrim::Build(const SceneObject& level) {
    auto mesh = std::make_shared<Mesh>();
    const std::vector<Triangle> floors = FloorsOf(level);
    for (const Triangle& floor : floors)
        for (int edge = 0; edge < 3; ++edge) TrimEdge(*mesh, floors, floor, edge);
    return mesh;
}

void EdgeTrim::Describe(Fields& fields) {
    fields.Add("material", material);
}

void EdgeTrim::Submit(DrawList& list) const {
    if (!bands || !Scene::isPlaying()) bands = Build(object());
    list.AddMesh(*bands, {&material, 1}, Mat4());
}

} // namespace velk
