#pragma once

#include "platform/physics/pose.h"

namespace velk {

/// What the solver knows of a body.
struct Motion {
    Pose center; ///< Of its mass.
    Vec3 velocity;
    Vec3 spin;
    float mass = 0; ///< 0 for one that yields to nothing.
    Vec3 inertia;   ///< About its own axes.

    Vec3 VelocityAt(Vec3 point) const { return velocity + Cross(spin, point - center.position); }
};

} // namespace velk
