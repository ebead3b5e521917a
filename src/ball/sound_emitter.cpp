/*
 * Plays the impacts of a body and eases a looping source toward its rolling sound. The physics
 * step turns speed and contacts into a wanted volume and pitch, and the frame moves the source
 * toward them. A freeze of the game halts both, though contacts are still counted, so the count
 * holds when play resumes.
 */
#include "ball/sound_emitter.h"

#include "ball/audio.h"
#include "ball/positional_sound.h"
#include "ball/rolling_sound.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/fields.h"
#include "play/event_manager.h"

namespace velk {
namespace {

constexpr float kVolumePerSpeed = 0.02f;

} // namespace

VELK_COMPONENT(SoundEmitter);

void SoundEmitter::Describe(Fields& fields) {
    ImpactEmitter::Describe(fields);
    fields.Add("soundRoll", soundRoll);
    fields.Add("playRollSound", playRollSound);
}

void SoundEmitter::OnCreate() {
    Attach();
    soundSourceRoll = AddPositionalSource(object(), soundRoll);
    soundSourceRoll->setVolume(0);
    // Set after AddPositionalSource, which turns looping off.
    soundSourceRoll->loop = true;
    if (playRollSound) Audio::SetRollingSoundMode(Audio::RollingMode::previousMode, soundSourceRoll);
    EventManager::GameFreezeEvent.Add(this, &SoundEmitter::OnGameFreeze);
    EventManager::GameUnfreezeEvent.Add(this, &SoundEmitter::OnGameUnfreeze);
}

void SoundEmitter::OnContactBegin(const Contact&) {
    ++contacts;
    if (playOnCollision) PlayImpact(VelocityChange() * kVolumePerSpeed);
}

void SoundEmitter::OnStep() {
    if (freezed || !rigidbody) return;
    if (playOnAngularVelocityChange && SpinJumped()) PlayImpact(VelocityChange() * kVolumePerSpeed * kPi);
    if (playRollSound) AimRollingSound();
    RememberMotion();
}

// Off the ground only the volume drops to 0; the pitch stays, so the sound fades without a slide.
// At speed 10 the volume is 100 / 400 = 0.25 and the pitch 1.
void SoundEmitter::AimRollingSound() {
    soundRollVolume = 0;
    if (contacts <= 0) return;
    const float speed = Length(rigidbody->velocity());
    soundRollVolume = RollingVolumeAt(speed);
    soundRollPitch = RollingPitchAt(speed);
}

void SoundEmitter::OnFrame() {
    if (freezed || !playRollSound) return;
    AudioSource& source = *soundSourceRoll;
    if (!Audio::isEnabledSound()) return source.Stop();
    if (!source.isPlaying()) source.Play();
    EaseRollingSound(soundRollVolume, soundRollPitch, &source);
}

// OnFrame does no easing during a freeze, so the source is silenced directly. The wanted volume
// goes to 0 as well, or the first frame afterwards would ease toward a stale one.
void SoundEmitter::OnGameFreeze() {
    freezed = true;
    if (!playRollSound) return;
    soundRollVolume = 0;
    soundSourceRoll->setVolume(0);
}

} // namespace velk
