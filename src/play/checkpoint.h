#pragma once

#include "platform/core/math.h"
#include "platform/physics/contact.h"
#include "platform/scene/component.h"

namespace velk {

/// What both kinds of checkpoint share: a trigger that, once taken, becomes the place where the ball respawns.
class Checkpoint : public Component, public TriggerListener {
public:
    /// Takes the spawn pose from the marker, and destroys that.
    virtual void Initialize();

    void Describe(Fields& fields) override;
    void OnCreate() override;

    Ref<SceneObject> spawnPointObject; ///< Marks the spawn pose until the level is ready.
    Vec3 spawnPosition;
    Quat spawnRotation;
    int checkPointNumber = -1;
    bool isActive = false; ///< The level is ready.

protected:
    void MoveSpawnPoint() const;
};

} // namespace velk
