#pragma once

#include <span>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace velk {

/// Samples that were mixed by the loopback device.
struct Heard {
    std::vector<float> left, right;

    float peak() const;
    /// The root mean square of both sides.
    float level() const;
};

/// Runs frames for that long, and returns what they sounded like. The loopback device must be open.
Heard Listen(double seconds);

/// The baked clip "Sounds/" + name.
AudioClipPtr BakedSound(const std::string& name);
/// The first channel of the whole clip.
std::vector<float> SamplesOf(const AudioClip& clip);
float RootMeanSquare(std::span<const float> samples);
float Peak(std::span<const float> samples);

} // namespace velk
