#pragma once

#include <array>
#include <vector>

#include "platform/render/mesh.h"

namespace velk {

class Drawable;

/// The soft shadow of one caster: a rounded rectangle that falls straight down, which is how a player judges a landing.
/// It is drawn on cuttings of the very triangles that it falls on, so it follows slopes and moving things, ends at
/// their edges, and only the pixels that it covers pay for it.
class Shadow {
public:
    struct Corner {
        Vec3 position;
        Vec3 place;  ///< From the caster's centre, along the sides of its shape.
        float slope; ///< The upward part of the surface's normal.
        Vec3 shape;  ///< Half the straight sides, and the radius of the corners.
    };

    explicit Shadow(const Drawable& caster);

    /// Takes the column of space that it falls through to the cube from -1 to 1.
    const Mat4& worldToColumn() const { return toColumn; }
    const Bounds& bounds() const { return bounds_; }
    /// Where a mesh lies, worked out once for all the triangles of it that the shadow may fall on.
    struct Placement {
        Mat4 toWorld, toPlace;
    };
    Placement Place(const Mat4& meshToWorld) const;
    /// Adds the triangles that it covers of that one, if that faces up.
    void FallOn(const std::array<Vertex, 3>& triangle, const Placement& mesh, std::vector<Corner>& corners) const;

private:
    Vec3 shape;
    Mat4 toPlace, toColumn;
    Bounds column, bounds_;
};

} // namespace velk
