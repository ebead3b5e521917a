/*
 * Turns a source's settings and place into what its voices should sound like, frame after frame.
 * Play and PlayOneShot start the sounds; OnAfterFrame then moves the clip's clock on, measures the
 * motion relative to the listener and gives a fresh Hearing to the clip's voice and to the shots.
 * The clock, not the voice, decides when the clip ends, so its voice can be dropped while faint
 * and started again at the right place. One-shots have no clock and are gone once their voice
 * stops.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_listener.h"
#include "platform/audio/voice.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"

namespace velk {
namespace {

constexpr float kLowestPitch = 0.1f;
constexpr float kHighestPitch = 3;
// 60 dB down. Anything fainter is not worth a channel.
constexpr float kFaintestGain = 0.001f;
constexpr float kSpeedOfSound = 343;
// Nothing travels faster. It was put elsewhere, which must not bend the pitch.
constexpr float kFastestTravel = 100;

} // namespace

VELK_COMPONENT(AudioSource);

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Describe(Fields& fields) {
    fields.Add("clip", clip_);
    fields.Add("loop", loop);
    fields.Add("volume", volume_).Between(0, 1);
    fields.Add("pitch", pitch_).Between(kLowestPitch, kHighestPitch);
    fields.Add("spatialBlend", spatialBlend).Between(0, 1);
    fields.Add("spread", spread).Between(0, 360);
    fields.Add("rolloff", rolloff);
    fields.Add("minDistance", minDistance).AtLeast(0.01);
    fields.Add("maxDistance", maxDistance).AtLeast(0.01);
    fields.Add("dopplerLevel", dopplerLevel).Between(0, 3);
}

void AudioSource::setClip(AudioClipPtr clip) {
    EndClip();
    clip_ = std::move(clip);
}

void AudioSource::setPitch(float pitch) {
    pitch_ = Clamp(pitch, kLowestPitch, kHighestPitch);
}

void AudioSource::Play(double fromSeconds) {
    EndClip();
    if (!clip_ || !isLive()) return;
    playing = true;
    time_ = std::clamp(fromSeconds, 0.0, clip_->length());
    UpdateVoice();
}

void AudioSource::Stop() {
    EndClip();
    shots.clear();
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volume) {
    const Hearing hearing = Hear(volume, false);
    // Put as a negation so that a gain that is not a number is turned away too.
    if (!isLive() || !(hearing.gain >= kFaintestGain)) return;
    if (auto shot = Voice::Start(clip, 0, hearing)) shots.push_back({std::move(shot), volume});
}

void AudioSource::OnAfterFrame() {
    if (Scene::inBackground())
        shots.clear();
    else if (playing)
        AdvanceTime();
    // This comes before the calls of Hear that read recession. AdvanceTime may just have ended the
    // clip, so playing is asked again below.
    MeasureRecession();
    if (playing) UpdateVoice();
    std::erase_if(shots, [this](const Shot& shot) { return !shot.voice->Update(Hear(shot.volume, false)); });
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::EndClip() {
    playing = false;
    time_ = 0;
    voice.reset();
}

void AudioSource::AdvanceTime() {
    time_ += Time::RealDelta() * pitch_;
    if (time_ < clip_->length()) return;
    // The overshoot is kept: at 2.3 seconds into a clip of 2, the loop goes on from 0.3.
    if (loop)
        time_ = std::fmod(time_, clip_->length());
    else
        EndClip();
}

void AudioSource::MeasureRecession() {
    recession = 0;
    if (!voice && shots.empty()) {
        // Forgotten while nothing is heard, so that the next sound does not begin with all the
        // movement made in the silence.
        lastDistance.reset();
        return;
    }
    const float distance = Distance(object().position(), AudioListener::Position());
    const float growth = distance - lastDistance.value_or(distance);
    // In a frame of 0.02 seconds the limit is 2 units: growing by 0.5 gives 25 units a second,
    // while a jump of 3 counts as no motion. A frame of no length fails the test as well, which
    // avoids dividing by zero.
    if (std::abs(growth) < kFastestTravel * Time::RealDelta()) recession = growth / Time::RealDelta();
    lastDistance = distance;
}

void AudioSource::UpdateVoice() {
    const Hearing hearing = Hear(1, loop);
    // A voice that ends by itself is replaced only in a loop. Otherwise it is kept, finished,
    // until the clock runs out, or the last moments of the clip would be started again.
    if (hearing.gain < kFaintestGain)
        voice.reset();
    else if (!voice)
        voice = Voice::Start(*clip_, time_, hearing);
    else if (!voice->Update(hearing) && loop)
        voice.reset();
}

Hearing AudioSource::Hear(float volume, bool looping) const {
    // The gain of 0 in the background makes UpdateVoice let go of the channel while time_ stands
    // still, so the clip later resumes from there.
    Hearing hearing{.gain = Scene::inBackground() ? 0 : Clamp01(volume * volume_), .pitch = pitch_, .loop = looping};
    if (spatialBlend <= 0) return hearing;

    const Vec3 offset = object().position() - AudioListener::Position();
    hearing.gain *= Lerp(1.f, GainAt(Length(offset)), spatialBlend);
    // Moving away at 34.3 units a second with full effect gives 343 / 377.3, or about 0.91 of the
    // pitch. Recession stays below 100 either way, so even a level of 3 leaves the divisor above
    // 43.
    hearing.pitch *= kSpeedOfSound / (kSpeedOfSound + recession * dopplerLevel * spatialBlend);
    hearing.direction = Inverse(AudioListener::Rotation()) * Normalized(offset);
    hearing.spread = Lerp(360.f, spread, spatialBlend);
    return hearing;
}

float AudioSource::GainAt(float distance) const {
    // From 1 to 5, a distance of 3 gives 0.5 here. The inverse rule below stops falling at
    // maxDistance: with the default distances it stays at 1 / 500 and does not reach silence.
    if (rolloff == Rolloff::linear) return 1 - InverseLerp(minDistance, maxDistance, distance);
    return minDistance / Clamp(distance, minDistance, maxDistance);
}

} // namespace velk
