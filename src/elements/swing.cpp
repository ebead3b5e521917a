/*
 * Adds up an angle step by step once the delay has run, and turns the body to it from its rest
 * rotation.
 */
#include "elements/swing.h"

#include "platform/physics/rigid_body.h"

namespace velk {

void Swing::Restart() {
    currentAngle = 0;
    direction = 1;
    myTime.Restart();
}

void Swing::Step(RigidBody& body, const Pace& pace) {
    body.setKinematic(true);
    if (!myTime.HasRun(pace.startDelay)) return myTime.Tick();
    currentAngle += Time::Step() * pace.speed * direction;
    // Multiplying by direction lets one test serve both ends: at a limit of 15 it turns back past
    // 15 going up and past -15 going down.
    if (pace.angleLimit && currentAngle * direction > *pace.angleLimit) direction = -direction;
    body.MoveRotation(AngleAxis(static_cast<float>(std::fmod(currentAngle, 360)), rotateDirection) * inititalRotation);
}

} // namespace velk
