#pragma once

#include <memory>
#include <string>

#include "platform/scene/resources.h"

namespace velk {

/// A sound that can be played. Loading reads only the file's header; samples are decoded when someone can hear them.
class AudioClip : public Resource {
public:
    /// "Sounds/Button" is that WAV or Ogg file of the resources.
    static std::shared_ptr<AudioClip> Load(const std::string& name);
    explicit AudioClip(std::string path);

    const std::string& path() const { return path_; }
    /// In seconds.
    double length() const { return length_; }
    /// A long clip is decoded piece by piece while it plays.
    bool isStreamed() const { return length_ > kLongestHeld; }

private:
    static constexpr double kLongestHeld = 10;

    std::string path_;
    double length_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace velk
