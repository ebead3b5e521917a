#pragma once

#include "ball/impact_emitter.h"

namespace velk {

/// Gives a body the sound of its impacts, only while a run is being played. The volume grows with the square of the
/// change of velocity, so that nudges stay quiet.
class CollisionSoundEmitter : public ImpactEmitter {
public:
    void OnFirstFrame() override { Attach(); }
    void OnStep() override;
    void OnContactBegin(const Contact&) override;

private:
    void PlayInRun(float volumePerSquaredSpeed);
};

} // namespace velk
