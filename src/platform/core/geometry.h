#pragma once

#include <optional>

#include "platform/core/math.h"

namespace velk {

/// A box along the axes.
struct Bounds {
    Vec3 center;
    Vec3 extents; ///< Half the size.

    static Bounds Between(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.f; }

    void Include(Vec3 point);
    void Include(const Bounds& other);
    bool Contains(Vec3 point) const;
    /// The bounds of this box once the matrix has moved it.
    Bounds Transformed(const Mat4& matrix) const;
};

/// A rectangle from its lower left corner.
struct Rect {
    Vec2 min;
    Vec2 size;

    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max().x && p.y < max().y; }
    bool isEmpty() const { return size.x <= 0 || size.y <= 0; }
    /// The part of it that lies within the other; empty if there is none.
    Rect Within(const Rect& other) const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction; ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vec3 normal;
    Vec3 point;

    /// How far along the ray the plane lies; nothing if the ray runs beside it or away from it.
    std::optional<float> Hit(const Ray& ray) const;
};

} // namespace velk
