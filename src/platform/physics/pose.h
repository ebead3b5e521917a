/*
 * Carries points and poses between a local space and the world.
 */
#pragma once

#include "platform/core/math.h"

namespace velk {

/// A place and a rotation, without scale.
struct Pose {
    Vec3 position;
    Quat rotation;

    Vec3 PointToWorld(Vec3 local) const { return position + rotation * local; }
    Vec3 PointToLocal(Vec3 world) const { return Inverse(rotation) * (world - position); }
    // The right-hand pose is applied first: body pose times local pose gives the world pose.
    Pose operator*(const Pose& local) const { return {PointToWorld(local.position), rotation * local.rotation}; }
    bool operator==(const Pose&) const = default;
};

} // namespace velk
