/*
 * Wraps libsndfile: the constructor turns away what cannot be played, and reading then moves on
 * from wherever Seek last put it.
 */
#include "platform/audio/sound_file.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <algorithm>

#include "platform/core/value.h"

namespace velk {

SoundFile::SoundFile(const std::string& path) : file(nullptr, sf_close) {
    SF_INFO info{};
    file.reset(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) throw ContentError(fmt::format("{}: not a sound file: {}", path, sf_strerror(nullptr)));
    // An Ogg file that has lost its end reports the largest length there is.
    if (info.frames <= 0 || info.frames == SF_COUNT_MAX) throw ContentError(path + ": the sound is empty or cut short");
    if (info.channels > 2) throw ContentError(path + ": the sound is neither mono nor stereo");
    channelCount = info.channels;
    framesPerSecond = info.samplerate;
    frameCount = info.frames;
}

void SoundFile::Seek(double seconds) {
    // Counted in frames, not samples: 1.5 seconds at 44100 is frame 66150, in stereo too. Times
    // outside the file land on its start or end.
    sf_seek(file.get(), std::clamp(static_cast<int64_t>(seconds * framesPerSecond), int64_t{0}, frameCount), SEEK_SET);
}

size_t SoundFile::Read(std::span<int16_t> samples) {
    // The count is in samples, so a stereo span needs an even length. A negative result becomes 0
    // before it could turn into a huge unsigned number.
    return std::max<sf_count_t>(sf_read_short(file.get(), samples.data(), std::ssize(samples)), 0);
}

} // namespace velk
