#pragma once

#include <optional>

#include "platform/physics/pose.h"
#include "platform/scene/component.h"

namespace velk {

/// Pins the dynamic body that is already on its object to a line in the world, about which it can turn. The line is
/// fixed by where the body is in the joint's first step. The body still collides with everything around it.
class HingeJoint : public Component {
public:
    /// In degrees from the starting pose, within half a turn.
    struct Limits {
        float min = 0;
        float max = 0;
    };
    struct Motor {
        float targetVelocity = 0; ///< In degrees a second.
        float force = 0;          ///< The largest torque that it exerts.
    };

    Vec3 anchor;        ///< In the object's space, so it follows its scale.
    Vec3 axis{1, 0, 0}; ///< Likewise.
    std::optional<Limits> limits;
    std::optional<Motor> motor;

    /// How far the body has turned about the axis, from -180 to 180 degrees.
    float angle() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Body;
    friend class Solver;

    /// Where the line is, and how the body lay on it at first.
    struct Mount {
        Vec3 point, direction;
        Pose rest;

        float AngleOf(Quat rotation) const;
        Pose PoseAt(float angle) const;
    };

    std::optional<Mount> mount;
};

} // namespace velk
