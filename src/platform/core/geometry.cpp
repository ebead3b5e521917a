/*
 * Grows, tests and transforms boxes, clips rectangles and finds where rays meet planes.
 */
#include "platform/core/geometry.h"

#include <glm/common.hpp>

namespace velk {

void Bounds::Include(Vec3 point) {
    *this = Between(glm::min(min(), point), glm::max(max(), point));
}

void Bounds::Include(const Bounds& other) {
    *this = Between(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

bool Bounds::Contains(Vec3 point) const {
    const Vec3 offset = glm::abs(point - center);
    return offset.x <= extents.x && offset.y <= extents.y && offset.z <= extents.z;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Vec3 reach;
    // Absolute values add up each axis's share, so a quarter turn about z takes extents (2, 1, 1)
    // to (1, 2, 1).
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * extents[axis];
    return {TransformPoint(matrix, center), reach};
}

Rect Rect::Within(const Rect& other) const {
    const Vec2 low = glm::max(min, other.min);
    // Without an overlap the difference is negative, and the floor of 0 makes the result empty.
    return {low, glm::max(glm::min(max(), other.max()) - low, Vec2(0))};
}

std::optional<float> Plane::Hit(const Ray& ray) const {
    const float approach = Dot(ray.direction, normal);
    // A ray parallel to the plane would divide by zero.
    if (approach == 0) return std::nullopt;
    const float distance = Dot(point - ray.origin, normal) / approach;
    return distance > 0 ? std::optional(distance) : std::nullopt;
}

} // namespace velk
