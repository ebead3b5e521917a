/*
 * Finds a named sound among the resources, trying .wav before .ogg, and learns its length by
 * opening it once.
 */
#include "platform/audio/audio_clip.h"

#include <filesystem>

#include "platform/audio/sound_file.h"

namespace velk {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
    for (const char* extension : {".wav", ".ogg"})
        if (const std::string path = Resources::PathOf(name + extension); std::filesystem::exists(path))
            return std::make_shared<AudioClip>(path);
    return nullptr;
}

// path_ is declared before length_, so it is set by the time SoundFile reads it.
AudioClip::AudioClip(std::string path) : path_(std::move(path)), length_(SoundFile(path_).seconds()) {}

} // namespace velk
