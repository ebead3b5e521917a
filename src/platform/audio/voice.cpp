#include "platform/audio/voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include "platform/audio/audio_clip.h"

namespace velk {
namespace {

// A channel's sixteen buffers then hold a second and a half of stereo, which outlasts the loading of a level.
constexpr size_t kSamplesPerPiece = 8192;
// Decoding all sixteen at the start would show as a slow frame.
constexpr int kPiecesPerFeed = 4;

/// The radius of a source that fills that angle from one unit away, by OpenAL Soft's rule.
float RadiusFor(float spread) {
    constexpr float kAllAround = 1000;
    return spread <= 180 ? std::sin(Radians(spread / 2)) : 1 / std::max(2 - spread / 180, 1 / kAllAround);
}

} // namespace

std::unique_ptr<Voice> Voice::Start(const AudioClip& clip, double fromSeconds, const Hearing& hearing) {
    const auto mixer = Mixer::Current();
    const auto channel = mixer ? mixer->Acquire() : std::nullopt;
    if (!channel) return nullptr;

    auto voice = std::make_unique<Voice>(mixer, *channel);
    if (clip.isStreamed()) {
        voice->stream.emplace(clip.path()).Seek(fromSeconds);
        voice->Update(hearing);
    } else {
        alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(mixer->BufferOf(clip)));
        alSourcef(channel->source, AL_SEC_OFFSET, static_cast<float>(fromSeconds));
        voice->Apply(hearing);
        alSourcePlay(channel->source);
    }
    return voice;
}

Voice::~Voice() {
    if (const auto owner = mixer.lock()) owner->Release(channel);
}

bool Voice::Update(const Hearing& hearing) {
    if (mixer.expired()) return false;
    Apply(hearing);
    if (stream) Feed(hearing.loop);
    return Ask(AL_SOURCE_STATE) == AL_PLAYING;
}

void Voice::Apply(const Hearing& hearing) {
    alSourcef(channel.source, AL_GAIN, hearing.gain);
    alSourcef(channel.source, AL_PITCH, hearing.pitch);
    alSourcei(channel.source, AL_LOOPING, hearing.loop && !stream);
    // OpenAL looks along -z.
    alSource3f(channel.source, AL_POSITION, hearing.direction.x, hearing.direction.y, -hearing.direction.z);
    alSourcef(channel.source, AL_SOURCE_RADIUS, RadiusFor(hearing.spread));
}

void Voice::Feed(bool loop) {
    // The state is asked first: were the channel to run dry after the unqueueing, old pieces would be played again.
    const bool ranDry = Ask(AL_SOURCE_STATE) != AL_PLAYING;
    for (int played = Ask(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer;
        alSourceUnqueueBuffers(channel.source, 1, &buffer);
    }
    const int room = std::min<int>(std::ssize(channel.streamBuffers) - Ask(AL_BUFFERS_QUEUED), kPiecesPerFeed);
    int fed = 0;
    while (fed < room && QueueNextPiece(loop)) ++fed;
    if (ranDry && fed > 0) alSourcePlay(channel.source);
}

bool Voice::QueueNextPiece(bool loop) {
    std::array<int16_t, kSamplesPerPiece> samples;
    size_t count = stream->Read(samples);
    if (count < samples.size() && loop) {
        stream->Seek(0);
        count += stream->Read(std::span(samples).subspan(count));
    }
    if (count == 0) return false;

    const ALuint buffer = channel.streamBuffers[piecesQueued++ % channel.streamBuffers.size()];
    Mixer::Fill(buffer, *stream, std::span(samples).first(count));
    alSourceQueueBuffers(channel.source, 1, &buffer);
    return true;
}

int Voice::Ask(int property) const {
    ALint answer = 0;
    alGetSourcei(channel.source, property, &answer);
    return answer;
}

} // namespace velk
