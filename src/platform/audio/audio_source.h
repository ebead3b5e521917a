#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/enum_names.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace velk {

class Voice;
struct Hearing;

/// Plays its clip, and any number of one-shots over it, from its object's place.
/// It keeps its own time, in real seconds, so that it reads the same whether or not anyone can hear it. It stops when
/// it is disabled, and is silent and stands still while the app is in the background.
class AudioSource : public Component {
public:
    /// How it fades beyond `minDistance`: by half for each doubling, or evenly down to silence at `maxDistance`.
    enum class Rolloff { inverse, linear };

    bool loop = false;
    float spatialBlend = 0; ///< At 0 its place does not matter; at 1 distance, direction and motion count in full.
    float spread = 0;       ///< In degrees: 0 is a point, 360 is all around the listener.
    Rolloff rolloff = Rolloff::inverse;
    float minDistance = 1;
    float maxDistance = 500;
    float dopplerLevel = 1;

    AudioSource();
    ~AudioSource() override;

    const AudioClipPtr& clip() const { return clip_; }
    /// Ends the playing of the clip before it.
    void setClip(AudioClipPtr clip);
    /// From 0 to 1. Like the pitch, it applies to one-shots too.
    float volume() const { return volume_; }
    void setVolume(float volume) { volume_ = Clamp01(volume); }
    float pitch() const { return pitch_; }
    void setPitch(float pitch);

    void Play(double fromSeconds = 0);
    /// Ends the one-shots too.
    void Stop();
    /// Of the clip; one-shots do not count.
    bool isPlaying() const { return playing; }
    double time() const { return time_; }
    /// Nothing is played louder than it was recorded, whatever the volume.
    void PlayOneShot(const AudioClip& clip, float volume = 1);

    void Describe(Fields& fields) override;
    void OnAfterFrame() override;
    void OnDisable() override;

private:
    struct Shot {
        std::unique_ptr<Voice> voice;
        float volume;
    };

    void EndClip();
    void AdvanceTime();
    void MeasureRecession();
    void UpdateVoice();
    Hearing Hear(float volume, bool looping) const;
    float GainAt(float distance) const;

    AudioClipPtr clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool playing = false;
    double time_ = 0;
    std::optional<float> lastDistance;
    float recession = 0; ///< How fast the distance to the listener grows.
    std::unique_ptr<Voice> voice;
    std::vector<Shot> shots;
};

VELK_ENUM(AudioSource::Rolloff, inverse, linear)

} // namespace velk
