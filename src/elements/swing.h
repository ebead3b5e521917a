#pragma once

#include <optional>

#include "elements/timing.h"
#include "platform/core/math.h"

namespace velk {

class RigidBody;

/// Turns a kinematic body at an even pace, for ever or back and forth.
struct Swing {
    struct Pace {
        float speed; ///< In degrees a second.
        float startDelay;
        std::optional<float> angleLimit; ///< It turns back in the step that passes this, either way.
    };

    /// Goes back to angle 0 and waits out the delay again.
    void Restart();
    void Step(RigidBody& body, const Pace& pace);

    Quat inititalRotation; ///< The rotation at angle 0.
    Vec3 rotateDirection;  ///< The axis, in the world.
    double currentAngle = 0;
    float direction = 1;
    OwnClock myTime;
};

} // namespace velk
