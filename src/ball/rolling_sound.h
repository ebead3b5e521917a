#pragma once

namespace velk {

class AudioSource;

// How the ball and every other rolling body sound at a speed.
float RollingVolumeAt(float speed);
float RollingPitchAt(float speed);

/// Takes a rolling source a frame's way toward that volume and pitch. Null stands for the ball's.
void EaseRollingSound(float volume, float pitch, AudioSource* source = nullptr);

} // namespace velk
