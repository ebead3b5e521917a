/*
 * Tells where the scene is heard from, through one reference shared by all listeners.
 */
#include "platform/audio/audio_listener.h"

#include "platform/scene/scene_object.h"

namespace velk {

VELK_COMPONENT(AudioListener);

Vec3 AudioListener::Position() {
    return current ? current->object().position() : Vec3();
}

Quat AudioListener::Rotation() {
    return current ? current->object().rotation() : Quat();
}

void AudioListener::OnDisable() {
    // Another listener may have been enabled since, and must not be unseated by this one.
    if (current == this) current = nullptr;
}

} // namespace velk
