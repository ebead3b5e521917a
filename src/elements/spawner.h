#pragma once

#include "elements/level_element.h"
#include "elements/spawn_schedule.h"

namespace velk {

class Template;

/// Fires on a schedule that starts over with the world. What it fires lives below it, and so ends with the level.
class Spawner : public LevelElement {
public:
    float delay = 0;
    float interval = 1;
    float intervalVariation = 0; ///< How much earlier or later than its slot each shot may come.

    virtual void Activate() { isActive = true; }
    virtual void Shot() = 0;

    void Describe(Fields& fields) override;
    void OnStep() override;

protected:
    /// An instance below the spawner, at the template's own pose and size in the world.
    SceneObject& Spawn(const Template& projectile);

private:
    void OnLevelReady() override { Activate(); }
    void OnWorldReset() override { schedule.Restart(); }

    SpawnSchedule schedule;
};

} // namespace velk
