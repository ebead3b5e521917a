#pragma once

#include "ball/impact_emitter.h"

namespace velk {

/// Gives a loose body the sound of its impacts, in any state of the game, and if wanted that of its rolling.
class SoundEmitter : public ImpactEmitter {
public:
    AudioClipPtr soundRoll;
    bool playRollSound = false;
    Ref<AudioSource> soundSourceRoll;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStep() override;
    void OnFrame() override;
    void OnContactBegin(const Contact&) override;
    void OnContactEnd(const Contact&) override { --contacts; }

private:
    void AimRollingSound();
    void OnGameFreeze();
    void OnGameUnfreeze() { freezed = false; }

    float soundRollVolume = 0, soundRollPitch = 1; ///< What the rolling source eases towards.
    bool freezed = false;                          ///< The game is frozen.
    int contacts = 0;
};

} // namespace velk
