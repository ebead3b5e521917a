/*
 * Turns sudden changes of a body's motion into sounds. Each step records the velocities, against
 * which the next contact or step is measured.
 */
#include "elements/obstacle.h"

#include "ball/audio.h"
#include "ball/positional_sound.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene_object.h"

namespace velk {
namespace {

constexpr float kVolumePerVelocity = 0.02f, kVolumePerSpin = 0.5f;
constexpr float kAudibleSpinChange = 0.8f;

} // namespace

VELK_COMPONENT(Obstacle);

void Obstacle::Describe(Fields& fields) {
    fields.Add("soundHit", soundHit);
    fields.Add("angularVelocitySound", angularVelocitySound);
}

void Obstacle::OnFirstFrame() {
    rigidbody = object().Get<RigidBody>();
    soundSource = MakePositional(object().GetOrAdd<AudioSource>(), soundHit);
}

void Obstacle::OnContactBegin(const Contact&) {
    if (!rigidbody) return; // It was made within this very step.
    // `prevVelocity` dates from the last step, so the difference is what the hit did. A change of
    // 10 gives a volume of 0.2.
    Audio::PlayShotSound(soundHit, Distance(rigidbody->velocity(), prevVelocity) * kVolumePerVelocity, soundSource);
}

void Obstacle::OnStep() {
    const float spinChange = Distance(rigidbody->angularVelocity(), prevAngularVelocity);
    // A change of 1 sounds at 0.5; one of 0.8 or less is silent.
    if (angularVelocitySound && spinChange > kAudibleSpinChange)
        Audio::PlayShotSound(soundHit, spinChange * kVolumePerSpin, soundSource);
    // Recorded last, or the comparison above would find no change.
    prevVelocity = rigidbody->velocity();
    prevAngularVelocity = rigidbody->angularVelocity();
}

} // namespace velk
