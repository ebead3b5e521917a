#pragma once

#include <memory>

#include "platform/core/geometry.h"
#include "platform/physics/pose.h"

namespace velk {

class Mesh;

/// The measures of a collider once its object's scale is applied.
struct Form {
    /// Of two that meet, the earlier kind leads the test.
    enum class Kind { Sphere, Capsule, Box, Hull, Skin };

    Kind kind = Kind::Box;
    /// Half the size of a box; of a sphere or capsule, half the core that the radius surrounds; of a mesh, its scale.
    Vec3 extents;
    float radius = 0;
    std::shared_ptr<const Mesh> mesh;
    Vec3 center; ///< In the object's space, before scaling.

    bool isMesh() const { return kind == Kind::Hull || kind == Kind::Skin; }
    Bounds BoundsAt(const Pose& pose) const;
    /// The same but for the rounding that turning an object brings to its scale.
    bool Matches(const Form& other) const;
};

} // namespace velk
