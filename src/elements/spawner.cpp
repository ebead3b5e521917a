/*
 * Asks the schedule at each step whether to fire, and offers derived spawners a way to place what
 * they fire below themselves.
 */
#include "elements/spawner.h"

#include "platform/scene/fields.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"

namespace velk {

void Spawner::Describe(Fields& fields) {
    fields.Add("delay", delay);
    fields.Add("interval", interval);
    fields.Add("intervalVariation", intervalVariation);
}

void Spawner::OnStep() {
    // The schedule is not asked while the spawner is inactive, so its delay starts to run only
    // after activation.
    if (isActive && schedule.IsShotDue({delay, interval, intervalVariation})) Shot();
}

SceneObject& Spawner::Spawn(const Template& projectile) {
    SceneObject& spawned = projectile.Instantiate();
    spawned.setParent(&object());
    return spawned;
}

} // namespace velk
