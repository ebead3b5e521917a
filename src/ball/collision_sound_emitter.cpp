/*
 * Turns a new contact or a jump in spin into an impact sound while a run is played, by measuring
 * the body against the motion kept from an earlier step.
 */
#include "ball/collision_sound_emitter.h"

#include "platform/physics/rigid_body.h"
#include "play/game.h"

namespace velk {
namespace {

constexpr float kCollisionLoudness = 0.005f;
constexpr float kSpinJumpLoudness = 0.001f * kPi;

} // namespace

VELK_COMPONENT(CollisionSoundEmitter);

void CollisionSoundEmitter::OnContactBegin(const Contact&) {
    if (playOnCollision) PlayInRun(kCollisionLoudness);
}

void CollisionSoundEmitter::OnStep() {
    if (!rigidbody) return;
    if (playOnAngularVelocityChange && !rigidbody->isKinematic() && SpinJumped()) PlayInRun(kSpinJumpLoudness);
    // This comes last, because both measurements need the previous step's values.
    RememberMotion();
}

void CollisionSoundEmitter::PlayInRun(float volumePerSquaredSpeed) {
    if (Game::gameState != GameState::Playing) return;
    const float change = VelocityChange();
    PlayImpact(change * change * volumePerSquaredSpeed);
}

} // namespace velk
