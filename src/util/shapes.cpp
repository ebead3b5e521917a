/*
 * Compares, measures and turns boxes, and measures distances from rays to points and planes.
 */
#include "util/shapes.h"

#include <glm/common.hpp>

namespace velk::Zemlorak::Utils {

bool AreEqualBounds(const Bounds& boundsA, const Bounds& boundsB) {
    const auto isTiny = [](Vec3 difference) { return Dot(difference, difference) < 1e-10f; };
    return isTiny(boundsA.center - boundsB.center) && isTiny(boundsA.size() - boundsB.size());
}

float GetBoundsDiagonal(const Bounds& bounds) {
    return Length(bounds.size());
}

Bounds Rotate90Bounds(const Bounds& bounds, Vec3 toRotate) {
    // Turning can make half sizes negative, hence the absolute value.
    Bounds turned{bounds.center, glm::abs(FromEuler(toRotate) * bounds.extents)};
    const Vec3 size = turned.size();

    // For a turn about x, y and z: the two axes that trade places.
    constexpr struct { int first, second; } kTraded[] = {{1, 2}, {2, 0}, {1, 0}};
    for (int axis = 0; axis < 3; ++axis) {
        if (toRotate[axis] == 0) continue;
        const auto [first, second] = kTraded[axis];
        // A 3 x 1 x 2 box turned about y becomes 2 x 1 x 3. As 3 + 2 is odd, its centre moves by
        // -0.5 in z and x.
        if (RoundToInt(size[first] + size[second]) % 2 != 0) {
            const float shift = size[first] < size[second] ? 0.5f : -0.5f;
            turned.center[first] += shift;
            turned.center[second] += shift;
        }
        break;
    }
    return turned;
}

float DistanceToRay(Vec3 X0, const Ray& ray) {
    // The cross product grows with the direction's length, so dividing by that length spares
    // callers from normalising.
    return Length(Cross(X0 - ray.origin, ray.direction)) / Length(ray.direction);
}

float SignedDistanceAlong(const Ray& ray, const Plane& plane) {
    const float approach = Dot(ray.direction, plane.normal);
    // The result counts in lengths of ray.direction.
    return Approximately(approach, 0) ? 0 : Dot(plane.point - ray.origin, plane.normal) / approach;
}

} // namespace velk::Zemlorak::Utils
