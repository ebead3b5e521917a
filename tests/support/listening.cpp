/*
 * Captures what the loopback audio device mixes and reduces it to numbers that a test can compare.
 * Listen alternates one frame of the game with one frame's worth of rendering, which keeps the
 * sound in step with play. The same two measures serve both the recorded sides and the samples
 * read from a baked clip's file.
 */
#include "support/listening.h"

#include "platform/audio/audio_device.h"
#include "platform/audio/sound_file.h"
#include "support/frames.h"

namespace velk {

float Heard::peak() const {
    return std::max(Peak(left), Peak(right));
}

// Averages the power of the two sides: 0.5 on both gives 0.5, while 0.5 on one beside silence
// gives about 0.35.
float Heard::level() const {
    return std::hypot(RootMeanSquare(left), RootMeanSquare(right)) / std::sqrt(2.f);
}

Heard Listen(double seconds) {
    constexpr int kFramesPerSecond = 60;
    Heard heard;
    for (int frame = RoundToInt(seconds * kFramesPerSecond); frame > 0; --frame) {
        RunFrames(1, kFramesPerSecond);
        const std::vector<float> samples = AudioDevice::Render(AudioDevice::kLoopbackRate / kFramesPerSecond);
        // The device interleaves its samples, left at even indexes and right at odd ones.
        for (size_t i = 0; i < samples.size(); ++i) (i % 2 ? heard.right : heard.left).push_back(samples[i]);
    }
    return heard;
}

AudioClipPtr BakedSound(const std::string& name) {
    return Resources::Require<AudioClip>("Sounds/" + name);
}

std::vector<float> SamplesOf(const AudioClip& clip) {
    SoundFile file(clip.path());
    std::vector<int16_t> interleaved(file.frames() * file.channels());
    file.Read(interleaved);
    std::vector<float> samples;
    // Steps over whole frames to keep the first channel, and scales so that -32768 becomes -1.
    for (size_t i = 0; i < interleaved.size(); i += file.channels()) samples.push_back(interleaved[i] / 32768.f);
    return samples;
}

float RootMeanSquare(std::span<const float> samples) {
    double sum = 0;
    for (float sample : samples) sum += sample * sample;
    return static_cast<float>(std::sqrt(sum / samples.size()));
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

} // namespace velk
