/*
 * Brings a level's root from its authored form into play and passes global resets on to its
 * objects. The order in StartRoutine matters: pieces convert first, then static parts merge, then
 * colliders come on, and only then do listeners hear that the level is ready.
 */
#include "play/level_controller.h"

#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/scene/fields.h"
#include "play/event_manager.h"

namespace velk {

VELK_COMPONENT(LevelController);

void LevelController::Describe(Fields& fields) {
    fields.Add("optimized", optimized);
    fields.Add("allColliders", allColliders);
    fields.Add("allCombinedObjects", allCombinedObjects);
    fields.Add("allModifiedObjects", allModifiedObjects);
    fields.Handler("PrintObjectCount", this, &LevelController::PrintObjectCount);
}

void LevelController::OnCreate() {
    if (SceneObject* cameraFly = object().FindChild("CameraFly")) {
        Log::Info("TEMPORARY: destroy cameraFly object ... de acolo vin warnigurile de missing reference");
        cameraFly->Destroy();
    }
}

void LevelController::OnFirstFrame() {
    // Turns the global event into one that names this level, so that ForOwnLevel can filter it.
    EventManager::AfterWorldResetEvent.Add(this, [this] { FireLevelFinishReset(object()); });
}

void LevelController::OnDestroy() {
    FireLevelDestroy(object());
}

Routine LevelController::StartRoutine() {
    co_await EndOfFrame();
    SetInPlace();
    // A level saved as optimized skips the merging, but its colliders still need switching on
    // below.
    if (!optimized) Optimize();
    for (Collider* collider : allColliders)
        if (collider) collider->setEnabled(true);
    SetReady();
}

SceneObject* LevelController::StartOf(const SceneObject& level) {
    SceneObject* start = level.FindChild(kStartName);
    // Falls back to the older name, so levels that have only that one still work.
    return start ? start : level.FindChild(kOldStartName);
}

float LevelController::GetLength() const {
    const SceneObject *start = GetStartObject(), *finish = GetFinishObject();
    return start && finish ? Distance(start->position(), finish->position()) : -1;
}

int LevelController::GetObjectCount() const {
    // An inactive object is left out, but its children are still tested by themselves.
    return static_cast<int>(std::ranges::count_if(object().Subtree(), &SceneObject::isActive));
}

void LevelController::PrintObjectCount() {
    Log::Info("GameObjects in level '{}' = {} (before optimization = {})", object().name(), GetObjectCount(),
              cacheObjectCount);
}

Routine LevelController::StartCounter(std::string message) {
    // Logs 3, 2 and 1, and ends a second after the last.
    for (int left = 3; left > 0; --left) {
        Log::Info("{} in {}", message, left);
        co_await Seconds(1);
    }
}

} // namespace velk
