/*
 * Owns the OpenAL device, its context and a pool of sources, which it lends out as channels. Open
 * finishes a mixer before making it current; a voice then takes a channel from the front of the
 * idle queue and returns it to the back. Whole clips share one buffer per path for as long as the
 * mixer lives, while streams use the buffers of their channel. The connection lists every channel,
 * lent or idle, so that the destructor can delete them all.
 */
#include "platform/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/audio/audio_clip.h"
#include "platform/audio/sound_file.h"

namespace velk {
namespace {

constexpr int kChannels = 64;

std::shared_ptr<Mixer> current;

} // namespace

struct Mixer::Connection {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool isLoopback = false;
    std::vector<Channel> channels;
};

bool Mixer::Open(AudioDevice::Output output) {
    // The old mixer goes first, because its destructor clears the current context and would
    // otherwise clear the new one. If opening fails, none is left.
    Close();
    auto mixer = std::make_shared<Mixer>();
    if (!mixer->Connect(output)) return false;
    mixer->MakeChannels();
    current = std::move(mixer);
    return true;
}

void Mixer::Close() {
    // Voices hold only weak references, so those that outlive the mixer find it expired and leave
    // its channels alone.
    current.reset();
}

std::shared_ptr<Mixer> Mixer::Current() {
    return current;
}

void Mixer::Fill(unsigned buffer, const SoundFile& format, std::span<const int16_t> samples) {
    alBufferData(buffer, format.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), format.rate());
}

Mixer::Mixer() : connection(std::make_unique<Connection>()) {}

Mixer::~Mixer() {
    // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still uses.
    // Both need the context, which is therefore destroyed after them.
    for (const Channel& channel : connection->channels) {
        alDeleteSources(1, &channel.source);
        alDeleteBuffers(std::ssize(channel.streamBuffers), channel.streamBuffers.data());
    }
    for (const auto& [path, buffer] : buffers) alDeleteBuffers(1, &buffer);
    // A failed Connect ends here too, possibly without a context or even a device.
    if (connection->context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(connection->context);
    }
    if (connection->device) alcCloseDevice(connection->device);
}

bool Mixer::Connect(AudioDevice::Output output) {
    // Bound by reference, so whatever was opened before a failure is already stored for the
    // destructor.
    auto& [device, context, isLoopback, channels] = *connection;
    isLoopback = output == AudioDevice::Output::Loopback;
    device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device) return false;

    // The limiter keeps a pile of simultaneous hits from clipping.
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    // A loopback device has no format of its own, so the context has to be told channels, sample
    // type and rate.
    if (isLoopback)
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, AudioDevice::kLoopbackRate});
    // OpenAL reads the attributes up to a zero.
    attributes.push_back(0);
    context = alcCreateContext(device, attributes.data());
    return context && alcMakeContextCurrent(context);
}

void Mixer::MakeChannels() {
    for (int i = 0; i < kChannels; ++i) {
        Channel channel{};
        alGenSources(1, &channel.source);
        // The device may allow fewer sources than asked for; the pool then keeps those it got.
        if (alGetError() != AL_NO_ERROR) break;
        alGenBuffers(std::ssize(channel.streamBuffers), channel.streamBuffers.data());
        // The listener stays at the origin, and the gain of a voice already includes its distance.
        alSourcei(channel.source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(channel.source, AL_ROLLOFF_FACTOR, 0);
        // Stereo goes straight to the left and right speakers, as it was mixed.
        alSourcei(channel.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        connection->channels.push_back(channel);
        idle.push_back(channel);
    }
}

std::optional<Mixer::Channel> Mixer::Acquire() {
    if (idle.empty()) return std::nullopt;
    const Channel channel = idle.front();
    idle.pop_front();
    // A released channel may still be running out. It has to stop before OpenAL lets its buffer be
    // changed, and setting none also empties the queue of a stream.
    alSourceRewind(channel.source);
    alSourcei(channel.source, AL_BUFFER, AL_NONE);
    return channel;
}

void Mixer::Release(const Channel& channel) {
    // Stopping in the middle of a wave would click, while a change of gain is smoothed. So the channel runs out
    // unheard, and is the last to be taken again.
    alSourcef(channel.source, AL_GAIN, 0);
    // A looping source would never run out.
    alSourcei(channel.source, AL_LOOPING, AL_FALSE);
    idle.push_back(channel);
}

unsigned Mixer::BufferOf(const AudioClip& clip) {
    if (const auto found = buffers.find(clip.path()); found != buffers.end()) return found->second;
    SoundFile file(clip.path());
    std::vector<int16_t> samples(file.frames() * file.channels());
    file.Read(samples);
    // The entry is made after the reading, so a file that throws leaves no empty buffer to be
    // found by the next call.
    unsigned& buffer = buffers[clip.path()];
    alGenBuffers(1, &buffer);
    Fill(buffer, file, samples);
    return buffer;
}

void Mixer::Render(std::span<float> samples) {
    // OpenAL counts frames, so 882 samples are 441 of them. With speakers the samples are left as
    // they came.
    if (connection->isLoopback) alcRenderSamplesSOFT(connection->device, samples.data(), std::ssize(samples) / 2);
}

} // namespace velk
