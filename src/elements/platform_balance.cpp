/*
 * Runs a board either as a free see-saw on a hinge or as a self-moving swing, chosen by
 * `autoMovement`. For the see-saw, contacts release the motor and are counted, and the steps
 * switch the motor on again after a quiet spell. A world reset drops the joint, and the next
 * running step builds a new one.
 */
#include "elements/platform_balance.h"

#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene_object.h"
#include "play/event_manager.h"

namespace velk {
namespace {

constexpr float kLevelEnough = 0.5f;
constexpr float kForcePerDegree = 4, kGreatestForce = 20;

/// Eases off as the board nears the level, so that it does not swing past.
std::optional<HingeJoint::Motor> LevellingMotor(float angle) {
    const float tilt = std::abs(angle);
    // At 10 degrees the motor gets speed -100 and force 20, the cap; at 3 degrees -9 and 12.
    // Within half a degree there is none.
    if (tilt <= kLevelEnough) return std::nullopt;
    return HingeJoint::Motor{-angle * tilt, std::min(kForcePerDegree * tilt, kGreatestForce)};
}

} // namespace

VELK_COMPONENT(PlatformBalance);

void PlatformBalance::Describe(Fields& fields) {
    fields.Add("angleLimit", angleLimit);
    fields.Add("autoMovement", autoMovement);
    fields.Add("autoMovementSpeed", autoMovementSpeed);
    fields.Add("autoMovementStartDelay", autoMovementStartDelay);
}

void PlatformBalance::OnCreate() {
    LevelElement::OnCreate();
    EventManager::GameFreezeEvent.Add(this, [this] { SetFrozen(true); });
    EventManager::GameUnfreezeEvent.Add(this, [this] { SetFrozen(false); });
}

void PlatformBalance::OnLevelReady() {
    swing.inititalRotation = rigidbody->rotation();
    swing.rotateDirection = object().right();
}

void PlatformBalance::OnStep() {
    if (!isRunning()) return;
    if (autoMovement) return swing.Step(*rigidbody, {autoMovementSpeed, autoMovementStartDelay, angleLimit});
    // Covers both the first running step and the first one after a reset.
    if (!hingeJoint) Unlock();
    Level();
}

void PlatformBalance::Unlock() {
    rigidbody->setKinematic(false);
    hingeJoint = object().Add<HingeJoint>();
    hingeJoint->limits = {-angleLimit, angleLimit};
}

void PlatformBalance::Level() {
    // `wait` restarts in the first step without contacts and counts that step as 1, so the motor
    // comes on in the tenth. A board never touched starts at the full count and levels at once.
    if (contacts == 0 && std::exchange(activated, false)) wait = 0;
    wait = std::min(wait + 1, kStepsLeftAlone);
    if (contacts == 0 && wait == kStepsLeftAlone) hingeJoint->motor = LevellingMotor(hingeJoint->angle());
}

void PlatformBalance::OnContactBegin(const Contact&) {
    if (autoMovement) return;
    if (hingeJoint) hingeJoint->motor.reset();
    activated = true;
    ++contacts;
}

void PlatformBalance::OnContactEnd(const Contact&) {
    // Uses the same condition as OnContactBegin, so that the count stays balanced.
    if (!autoMovement) --contacts;
}

void PlatformBalance::SetFrozen(bool frozen) {
    // Without a joint the body has not been unlocked, so a thaw must not set it free.
    if (!autoMovement && hingeJoint) rigidbody->setKinematic(frozen);
}

/// `contacts` needs no resetting: they all end as the body changes kind.
void PlatformBalance::OnWorldReset() {
    rigidbody->setKinematic(true);
    // The joint goes before the board is turned back, so that it cannot hold on to the old pose.
    if (hingeJoint) hingeJoint->DestroyNow();
    rigidbody->setRotation(swing.inititalRotation);
    swing.Restart();
    wait = 0;
    activated = false;
}

} // namespace velk
