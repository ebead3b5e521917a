#include "platform/render/shadow.h"

#include "platform/render/drawable.h"
#include "platform/scene/scene_object.h"

namespace velk {
namespace {

// As far as Shadow.glsl lets a shadow fall and blur.
constexpr float kLongestFall = 28;
constexpr float kWidestBlur = 0.65f;
/// Off the surface, so as not to fight it for depth.
constexpr float kLift = 0.0008f;

/// A triangle cut by the six sides of a box has at most nine corners.
struct Polygon {
    std::array<Shadow::Corner, 9> corners;
    std::size_t size = 0;

    void Add(const Shadow::Corner& corner) { corners[size++] = corner; }
};

/// Cuts off what lies beyond the limit along that axis of `place`, in the direction of `side`.
void Cut(Polygon& polygon, int axis, float side, float limit) {
    const auto excess = [&](const Shadow::Corner& corner) { return side * (corner.place[axis] - limit); };
    if (std::all_of(polygon.corners.begin(), polygon.corners.begin() + polygon.size,
                    [&](const auto& corner) { return excess(corner) <= 0; }))
        return;
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size; ++i) {
        const Shadow::Corner &a = polygon.corners[i], &b = polygon.corners[(i + 1) % polygon.size];
        if (excess(a) <= 0) kept.Add(a);
        if ((excess(a) <= 0) == (excess(b) <= 0)) continue;
        const float t = excess(a) / (excess(a) - excess(b));
        kept.Add({Lerp(a.position, b.position, t), Lerp(a.place, b.place, t), Lerp(a.slope, b.slope, t), a.shape});
    }
    polygon = kept;
}

} // namespace

Shadow::Shadow(const Drawable& caster) {
    std::array<Vec3, 3> axes;
    for (int i = 0; i < 3; ++i) axes[i] = Vec3(caster.object().localToWorld()[i]) * caster.localBounds().extents[i];
    std::ranges::sort(axes, {}, [](Vec3 axis) { return std::abs(Normalized(axis).y); });
    const Vec2 half(Length(axes[1]), Length(axes[0]));
    const float radius = std::min(half.x, half.y) * caster.shadowRoundness;
    shape = {half - radius, radius};

    const Mat4 toWorld = Compose(caster.bounds().center, LookRotation(Flat(axes[0])), Vec3(1));
    column = {{0, -kLongestFall / 2, 0}, {half.x + kWidestBlur, kLongestFall / 2, half.y + kWidestBlur}};
    bounds_ = column.Transformed(toWorld);
    toPlace = Inverse(toWorld);
    toColumn = Inverse(Compose(column.center, {}, column.extents)) * toPlace;
}

Shadow::Placement Shadow::Place(const Mat4& meshToWorld) const {
    return {meshToWorld, toPlace * meshToWorld};
}

void Shadow::FallOn(const std::array<Vertex, 3>& triangle, const Placement& mesh, std::vector<Corner>& corners) const {
    // Of the triangles that are offered, most lie wholly beside the column, and this is the cheapest way to know it.
    std::array<Vec3, 3> places;
    for (std::size_t i = 0; i < 3; ++i) places[i] = TransformPoint(mesh.toPlace, triangle[i].position);
    for (int axis = 0; axis < 3; ++axis) {
        const auto beyond = [&](float side, float limit) {
            return std::ranges::all_of(places, [&](const Vec3& place) { return side * (place[axis] - limit) > 0; });
        };
        if (beyond(1, column.max()[axis]) || beyond(-1, column.min()[axis])) return;
    }
    const auto slopeOf = [&](const Vertex& vertex) { return TransformVector(mesh.toWorld, vertex.normal).y; };
    if (std::ranges::none_of(triangle, [&](const Vertex& vertex) { return slopeOf(vertex) > 0.01f; })) return;

    Polygon polygon;
    for (std::size_t i = 0; i < 3; ++i) {
        const Vec3 normal = Normalized(TransformVector(mesh.toWorld, triangle[i].normal));
        polygon.Add({TransformPoint(mesh.toWorld, triangle[i].position) + kUp * kLift, places[i], normal.y, shape});
    }
    for (const int axis : {1, 0, 2}) {
        Cut(polygon, axis, 1, column.max()[axis]);
        Cut(polygon, axis, -1, column.min()[axis]);
    }
    for (std::size_t i = 2; i < polygon.size; ++i)
        corners.insert(corners.end(), {polygon.corners[0], polygon.corners[i - 1], polygon.corners[i]});
}

} // namespace velk
