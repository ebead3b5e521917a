#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/audio/audio_device.h"

namespace velk {

class AudioClip;
class SoundFile;

/// The open device with all that OpenAL holds for it. Only voices and AudioDevice use it.
class Mixer {
public:
    /// One of the sounds that can be mixed at a time, with the buffers that a stream passes through.
    struct Channel {
        unsigned source;
        std::array<unsigned, 16> streamBuffers;
    };

    static bool Open(AudioDevice::Output output);
    static void Close();
    /// Null while no device is open.
    static std::shared_ptr<Mixer> Current();
    static void Fill(unsigned buffer, const SoundFile& format, std::span<const int16_t> samples);

    Mixer();
    ~Mixer();

    /// A stopped, empty channel, or nothing when all are taken.
    std::optional<Channel> Acquire();
    void Release(const Channel& channel);
    /// The whole clip, decoded at first use.
    unsigned BufferOf(const AudioClip& clip);
    void Render(std::span<float> samples);

private:
    struct Connection;

    bool Connect(AudioDevice::Output output);
    void MakeChannels();

    std::unique_ptr<Connection> connection;
    std::deque<Channel> idle;
    std::map<std::string, unsigned> buffers;
};

} // namespace velk
