/*
 * Holds the respawn pose for both kinds of checkpoint: Initialize copies it from the marker
 * object, and MoveSpawnPoint hands it to SpawnPoint.
 */
#include "play/checkpoint.h"

#include "platform/scene/fields.h"
#include "play/level_controller.h"
#include "play/spawn_point.h"

namespace velk {

void Checkpoint::Describe(Fields& fields) {
    fields.Add("spawnPointObject", spawnPointObject);
    fields.Add("checkPointNumber", checkPointNumber);
}

void Checkpoint::OnCreate() {
    // Initialize is virtual, so a derived class's override runs through this pointer.
    LevelController::ForOwnLevel(LevelController::LevelReadyEvent, this, &Checkpoint::Initialize);
}

void Checkpoint::Initialize() {
    spawnPosition = spawnPointObject->position();
    spawnRotation = spawnPointObject->rotation();
    spawnPointObject->Destroy();
    isActive = true;
}

void Checkpoint::MoveSpawnPoint() const {
    SpawnPoint::SetPosition(spawnPosition, false);
    SpawnPoint::SetRotation(spawnRotation);
}

} // namespace velk
