#include "ball/positional_sound.h"

#include "platform/scene/scene_object.h"

namespace velk {
namespace {

constexpr float kEarshot = 30;
constexpr float kDopplerLevel = 0.1f;

// The listener rides on the ball and does not turn with the camera, so a direction would often be the wrong one.
AudioSource& Surround(AudioSource& source) {
    source.spatialBlend = 1;
    source.spread = 360;
    return source;
}

} // namespace

AudioSource& AddPositionalSource(SceneObject& object, AudioClipPtr clip) {
    return MakePositional(object.Add<AudioSource>(), std::move(clip));
}

AudioSource& MakePositional(AudioSource& source, AudioClipPtr clip) {
    Surround(source);
    source.loop = false;
    source.setClip(std::move(clip));
    source.rolloff = AudioSource::Rolloff::linear;
    source.maxDistance = kEarshot;
    source.dopplerLevel = kDopplerLevel;
    return source;
}

AudioSource& FixtureSource(SceneObject& object) {
    return Surround(object.GetOrAdd<AudioSource>());
}

} // namespace velk
