/*
 * Feeds the authored speed, delay and limit to a Swing at each step, and puts the body back on a
 * world reset. OnLevelReady has to come first, since it records the rest rotation and the axis
 * that the swing turns about.
 */
#include "elements/spinner.h"

#include "platform/physics/rigid_body.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene_object.h"

namespace velk {

VELK_COMPONENT(Propeller);
VELK_COMPONENT(Roller);

void Spinner::Describe(Fields& fields) {
    fields.Add("angleLimit", angleLimit);
    fields.Add("yoyoLoop", yoyoLoop);
    fields.Add("rotationSpeed", rotationSpeed);
    fields.Add("startDelay", startDelay);
}

void Spinner::OnLevelReady() {
    swing.inititalRotation = rigidbody->rotation();
    swing.rotateDirection = -object().up();
}

void Spinner::OnStep() {
    if (!isRunning()) return;
    // Without yoyoLoop the limit is left empty, and the swing never turns back.
    swing.Step(*rigidbody, {rotationSpeed, startDelay, yoyoLoop ? std::optional(angleLimit) : std::nullopt});
}

void Spinner::OnWorldReset() {
    rigidbody->setRotation(swing.inititalRotation);
    swing.Restart();
}

} // namespace velk
