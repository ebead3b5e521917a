#pragma once

#include "platform/core/geometry.h"

namespace velk::Zemlorak::Utils {

/// Equal but for rounding.
bool AreEqualBounds(const Bounds& boundsA, const Bounds& boundsB);
inline Bounds CopyOfBounds(const Bounds& original) {
    return original;
}
float GetBoundsDiagonal(const Bounds& bounds);
/// Turns a box by quarter turns, and shifts it by half a unit where its faces would otherwise leave the grid.
Bounds Rotate90Bounds(const Bounds& bounds, Vec3 toRotate);

/// The distance from a point to the whole line of the ray.
float DistanceToRay(Vec3 X0, const Ray& ray);
/// How far along the ray the plane lies: negative when it is behind the origin, 0 when the ray runs beside it.
float SignedDistanceAlong(const Ray& ray, const Plane& plane);

} // namespace velk::Zemlorak::Utils
