#include "platform/audio/audio_device.h"

#include "platform/audio/mixer.h"
#include "platform/core/log.h"

namespace velk {

bool AudioDevice::Open(Output output) {
    if (Mixer::Open(output)) return true;
    Log::Warning("No sound device could be opened: playing on in silence.");
    return false;
}

void AudioDevice::Close() {
    Mixer::Close();
}

std::vector<float> AudioDevice::Render(int frames) {
    std::vector<float> samples(2 * frames);
    if (const auto mixer = Mixer::Current()) mixer->Render(samples);
    return samples;
}

} // namespace velk
