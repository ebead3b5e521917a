#include "ball/rolling_sound.h"

#include "ball/audio.h"
#include "platform/core/math.h"
#include "platform/scene/time.h"

namespace velk {
namespace {

constexpr float kSpeedOfFullVolume = 20;
constexpr float kSpeedOfFullPitch = 10;
constexpr float kPitchAtRest = 0.8f;
// The share of the gap that is closed in a second. The volume is quick, so that the sound ends with a lift-off.
constexpr float kVolumeEasing = 10;
constexpr float kPitchEasing = 1;

} // namespace

float RollingVolumeAt(float speed) {
    return Clamp01(speed * speed / (kSpeedOfFullVolume * kSpeedOfFullVolume));
}

float RollingPitchAt(float speed) {
    return Lerp(kPitchAtRest, 1.f, speed / kSpeedOfFullPitch);
}

void EaseRollingSound(float volume, float pitch, AudioSource* source) {
    const float volumeNow = source ? source->volume() : Audio::rollingSoundVolume();
    const float pitchNow = source ? source->pitch() : Audio::rollingSoundPitch();
    Audio::SetRollingSoundValues(Lerp(volumeNow, volume, kVolumeEasing * Time::Delta()),
                                 Lerp(pitchNow, pitch, kPitchEasing * Time::Delta()), source);
}

} // namespace velk
