#pragma once

#include <memory>
#include <optional>

#include "platform/audio/mixer.h"
#include "platform/audio/sound_file.h"
#include "platform/core/math.h"

namespace velk {

/// How a sound reaches the listener.
struct Hearing {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    Vec3 direction;     ///< In the listener's own axes; zero for a sound that has no place.
    float spread = 360; ///< The angle that it fills around that direction.
};

/// A clip that is being heard, for as long as this lives. It holds one of the mixer's channels.
class Voice {
public:
    /// Null when there is no device or no free channel.
    static std::unique_ptr<Voice> Start(const AudioClip& clip, double fromSeconds, const Hearing& hearing);

    Voice(const std::shared_ptr<Mixer>& mixer, const Mixer::Channel& channel) : mixer(mixer), channel(channel) {}
    Voice(const Voice&) = delete;
    ~Voice();

    /// To be called every frame, as it also feeds a stream. Returns false once the sound is over.
    bool Update(const Hearing& hearing);

private:
    void Apply(const Hearing& hearing);
    void Feed(bool loop);
    bool QueueNextPiece(bool loop);
    int Ask(int property) const;

    std::weak_ptr<Mixer> mixer;
    Mixer::Channel channel;
    std::optional<SoundFile> stream;
    size_t piecesQueued = 0;
};

} // namespace velk
