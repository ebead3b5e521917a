/*
 * Packs the casters that matter most to a view into arrays of Vec4. Casters are ranked by how far
 * they lie from the camera's line of sight, and the first kCount fill one index each across
 * places, shapes and turns.
 */
#include "platform/render/shadows.h"

#include <vector>

#include "platform/render/drawable.h"
#include "platform/scene/scene_object.h"

namespace velk {
namespace {

/// Over this much remoteness a shadow fades before it has to make room for another.
constexpr float kHandOver = 1.5f;

/// Least for what the camera looks at.
float Remoteness(const View& view, Vec3 point) {
    // A point 2 beside the axis at depth 10 scores 2 + 3 = 5. Behind the eye, distance is measured
    // to the eye itself.
    const float depth = view.DepthOf(point);
    return Distance(point, view.eye + view.forward * std::max(depth, 0.f)) + 0.3f * std::abs(depth);
}

} // namespace

Shadows::Shadows(const View& view, std::span<const Drawable* const> casters) {
    std::vector<std::pair<float, const Drawable*>> ranked;
    for (const Drawable* caster : casters) ranked.emplace_back(Remoteness(view, caster->bounds().center), caster);
    std::ranges::stable_sort(ranked, {}, [](const auto& entry) { return entry.first; });

    for (int i = 0; i < kCount && i < std::ssize(ranked); ++i) {
        const auto [remoteness, caster] = ranked[i];
        const bool contested = i > 0 && ranked.size() > kCount;
        // ranked[kCount] is the best caster left without a place. If it scores 6, one kept at 5.25
        // has strength 0.75 / 1.5 = 0.5, and strength reaches 0 where the two would swap, so
        // nothing pops.
        places[i] = {caster->bounds().center, contested ? Clamp01((ranked[kCount].first - remoteness) / kHandOver) : 1};

        const Mat4& toWorld = caster->object().localToWorld();
        std::array<Vec3, 3> axes;
        for (int axis = 0; axis < 3; ++axis) axes[axis] = Vec3(toWorld[axis]) * caster->localBounds().extents[axis];
        // Puts the most upright axis last: its length is the half height, and the other two span
        // the footprint.
        std::ranges::sort(axes, {}, [](Vec3 axis) { return std::abs(Normalized(axis).y); });
        const Vec2 half(Length(axes[0]), Length(axes[1]));
        const float radius = std::min(half.x, half.y) * caster->shadowRoundness;
        const Vec3 x = Normalized(Flat(axes[0]));
        shapes[i] = {half - radius, radius, Length(axes[2])};
        turns[i] = {x.x, -x.z, x.z, x.x};
    }
}

} // namespace velk
