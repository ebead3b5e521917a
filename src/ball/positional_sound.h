#pragma once

#include "platform/audio/audio_source.h"

namespace velk {

/// Adds a source for something that rolls or bumps about a level: heard from all sides, and fading out over 30 units.
AudioSource& AddPositionalSource(SceneObject& object, AudioClipPtr clip);
/// The same settings, for a source that is there already.
AudioSource& MakePositional(AudioSource& source, AudioClipPtr clip);

/// The source of a fixture that the ball sets off, added when it has none: heard from all sides, and fading with
/// distance.
AudioSource& FixtureSource(SceneObject& object);

} // namespace velk
