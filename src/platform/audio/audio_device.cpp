#include "platform/audio/audio_device.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/audio/mixer.h"
#include "platform/core/log.h"

namespace velk {
namespace {

/// The system's sound libraries complain to the terminal about every device that they try in vain.
bool OpenQuietly(AudioDevice::Output output) {
    const int terminal = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    const bool opened = Mixer::Open(output);
    dup2(terminal, STDERR_FILENO);
    close(terminal);
    close(nowhere);
    return opened;
}

} // namespace

bool AudioDevice::Open(Output output) {
    if (OpenQuietly(output)) return true;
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
