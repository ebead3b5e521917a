#pragma once

#include <memory>

#include "pieces/converting_piece.h"
#include "pieces/marker_piece.h"
#include "pieces/numbered_checkpoint.h"
#include "pieces/presets.h"

namespace velk {

class CheckpointInstant;

/// An unseen box that counts as a checkpoint, with a marker where the ball comes back.
class ControllerCheckPoint : public BoxPiece, public NumberedCheckpoint {
public:
    void CopyFromRemoteControl(RemoteControl& rc) override;
    std::vector<Marker> Markers() const override;
    void Setup() override;
    void SetNames() override;
    std::string Fault() const override;
    void Describe(Fields& fields) override;

    Ref<SceneObject> triggerBox; ///< It carries a CheckPointOnContact.
    std::shared_ptr<const Template> controllerSpawnPrefab;
    Ref<SceneObject> spawnPoint;

protected:
    void OnHandleMade(RemoteControl& handle) override;
    void TakeSizes(Vec3 handleScale) override;
    std::vector<SceneObject*> StaticParts() const override { return {triggerBox}; }
    void AfterRelease() override;
    void Leave() override;
};

/// Where the ball comes back after that checkpoint, and which way it faces.
class ControllerCheckPointSpawn : public FixedSizePiece<MarkerPiece> {
public:
    ControllerCheckPointSpawn() : FixedSizePiece(Vec3(1)) {}
};

class PresetsCheckPoint : public Presets<ControllerCheckPoint> {
public:
    /// Makes the marker from its template.
    void SetupControllerSpawn(const Template* pattern);
    void Refresh() { OnAfterFrame(); }
    void SetValues() override;

    Ref<MarkerPiece> controllerSpawn;
};

/// The checkpoint that shows: a pad on the floor.
class ControllerCheckpointInstant : public FixedSizePiece<ConvertingPiece>, public NumberedCheckpoint {
public:
    ControllerCheckpointInstant() : FixedSizePiece({2, 0.15f, 2}) {}

    Passage GetPassage() const override { return Passage::Fitting(fixedScale, {}); }
    void Setup() override;
    void SetNames() override;
    std::string Fault() const override;
    void Describe(Fields& fields) override;

    Ref<CheckpointInstant> checkpointTrigger;
    Ref<SceneObject> checkpointParticles, checkpointBoby; ///< The parents of its effects and of its body.
    Ref<SceneObject> checkpointDummyBall;                 ///< Where the ball comes back.

protected:
    void AfterRelease() override;
};

} // namespace velk
