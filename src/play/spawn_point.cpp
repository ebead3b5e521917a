/*
 * Keeps the ball's next pose in the transform of one scene object, with a flag for whether it is a
 * level's start. Each access goes through Init(), which finds or creates the object when no
 * instance is held. In the editor, or without an economy, a new instance is also placed at a debug
 * marker or a start pad.
 */
#include "play/spawn_point.h"

#include "economy/economy.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "play/level_controller.h"

namespace velk {
namespace {

constexpr const char* kName = "SpawnPoint";
// How high the ball's centre stands over each kind of start pad.
constexpr float kHeightOverStart = 0.5415f;
constexpr float kHeightOverOldStart = 0.75f;

} // namespace

VELK_COMPONENT(SpawnPoint);

SpawnPoint* SpawnPoint::GetInstance() {
    Init();
    return instance;
}

SceneObject* SpawnPoint::GetObject() {
    return &GetInstance()->object();
}

void SpawnPoint::SetPosition(Vec3 pos, bool isAtLevelStart) {
    GetObject()->setPosition(pos);
    isLevelStart = isAtLevelStart;
}

void SpawnPoint::SetRotation(Quat rot) {
    GetObject()->setRotation(rot);
}

void SpawnPoint::SetToLevelStart(const SceneObject* start) {
    const bool isOld = start && start->name() == LevelController::kOldStartName;
    SetPosition(start ? start->PointToWorld(kUp * (isOld ? kHeightOverOldStart : kHeightOverStart)) : Vec3(), true);
    SetRotation(start ? start->rotation() : Quat());
}

void SpawnPoint::Init() {
    if (instance) return;
    SceneObject* present = Scene::Find(kName);
    instance = (present ? *present : SceneObject::Create(kName)).GetOrAdd<SpawnPoint>();
    // The instance must be set before this, since PlaceForDebug() comes back to Init() through
    // GetObject().
    if (Scene::isEditor() || !Economy::hasInstance()) PlaceForDebug();
}

void SpawnPoint::PlaceForDebug() {
    // The marker wins over any start pad, and leaves isLevelStart as it was.
    if (const SceneObject* marker = Scene::Find("DEBUG Spawn")) {
        GetObject()->setPose(marker->position(), marker->rotation());
        return;
    }
    const SceneObject* start = Scene::Find(LevelController::kStartName);
    if (!start) start = Scene::Find(LevelController::kOldStartName);
    if (!start) return;
    Log::Info("init spawn point to Level Start");
    SetToLevelStart(start);
}

} // namespace velk
