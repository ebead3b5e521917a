/*
 * Holds the measuring and playing behind impact sounds: the body's present motion is compared with
 * what `RememberMotion` stored, so a subclass must attach first and remember after it has judged.
 */
#include "ball/impact_emitter.h"

#include "ball/audio.h"
#include "ball/positional_sound.h"
#include "platform/core/log.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene_object.h"

namespace velk {
namespace {

// In radians a second. Rolling and sliding change the spin by less than this in a step.
constexpr float kSpinJump = 0.8f;

} // namespace

void ImpactEmitter::Describe(Fields& fields) {
    fields.Add("sound", sound);
    fields.Add("playOnCollision", playOnCollision);
    fields.Add("playOnAngularVelocityChange", playOnAngularVelocityChange);
    fields.Add("soundScale", soundScale).AtLeast(0);
}

void ImpactEmitter::Attach() {
    rigidbody = object().Get<RigidBody>();
    soundSource = AddPositionalSource(object(), sound);
}

float ImpactEmitter::VelocityChange() const {
    return rigidbody ? Distance(rigidbody->velocity(), prevVelocity) : 0;
}

// Needs a body, unlike `VelocityChange`, so callers check first. It compares vectors, not rates: 1
// radian a second about x turning into 1 about z differs by 1.41 and counts as a jump.
bool ImpactEmitter::SpinJumped() const {
    return Distance(rigidbody->angularVelocity(), prevAngularVelocity) > kSpinJump;
}

void ImpactEmitter::RememberMotion() {
    prevVelocity = rigidbody->velocity();
    prevAngularVelocity = rigidbody->angularVelocity();
}

void ImpactEmitter::PlayImpact(float volume) {
    // Without a source, the sound is dropped and logged.
    if (soundSource)
        Audio::PlayShotSound(sound, volume * soundScale, soundSource);
    else
        Log::Info("WTF: {} soundSource = null", type().name);
}

} // namespace velk
