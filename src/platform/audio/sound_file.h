#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct sf_private_tag;

namespace velk {

/// An open WAV or Ogg file, read as interleaved 16-bit samples. A frame is one sample of every channel.
class SoundFile {
public:
    /// Throws a ContentError that names the file unless it holds mono or stereo sound.
    explicit SoundFile(const std::string& path);

    int channels() const { return channelCount; }
    int rate() const { return framesPerSecond; }
    int64_t frames() const { return frameCount; }
    double seconds() const { return static_cast<double>(frameCount) / framesPerSecond; }

    void Seek(double seconds);
    /// Fills as much of `samples` as the file still holds, and returns how many that were.
    size_t Read(std::span<int16_t> samples);

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file;
    int channelCount = 0;
    int framesPerSecond = 0;
    int64_t frameCount = 0;
};

} // namespace velk
