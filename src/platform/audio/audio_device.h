#pragma once

#include <vector>

namespace velk {

/// Where the sound goes. While none is open, sources keep their time as ever, but nothing is decoded or mixed.
class AudioDevice {
public:
    enum class Output { Speakers, Loopback };
    static constexpr int kLoopbackRate = 44100;

    /// When there is no such device, it says so in one line of the log and returns false.
    static bool Open(Output output = Output::Speakers);
    static void Close();

    /// Mixes the next stretch of the loopback's sound: left and right samples in turn, from -1 to 1.
    static std::vector<float> Render(int frames);
};

} // namespace velk
