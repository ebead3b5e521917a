/*
 * Declares the camera box and the preset that is added to its handle. Both hold a viewType:
 * SetValues writes the preset's to the piece, TakeValues reads the piece's back, so a change to
 * one lasts only if it is carried over to the other.
 */
#pragma once

#include "ball/camera_follow_mode.h"
#include "pieces/converting_piece.h"
#include "pieces/presets.h"

namespace velk {

/// An unseen box in which the camera follows the ball in another way.
class ControllerCameraView : public BoxPiece {
public:
    void Setup() override;
    void SetNames() override { Parts::Name(cube, "CameraViewSwitch"); }
    void SetParenting() override { Release(cube); }
    std::string Fault() const override { return Parts::Lacking({{"cube", cube}}); }
    void Describe(Fields& fields) override;

    // Bound to this piece's own length, so both names give the same value. A reference member also
    // rules out assigning one piece to another.
    float& lenght = length; ///< Another name for it.
    Ref<SceneObject> cube;  ///< It carries the trigger.
    CameraHorizontalFollowMode viewType = CameraHorizontalFollowMode::normal;

protected:
    void OnHandleMade(RemoteControl& handle) override;
    std::vector<SceneObject*> StaticParts() const override { return {cube}; }
    void AfterRelease() override;
    // The trigger is on the cube, so the piece's own object is not needed once the cube has been
    // let go.
    void Leave() override { Parts::Discard(&object()); }
};

class PresetsCameraView : public Presets<ControllerCameraView> {
public:
    void SetValues() override { controller->viewType = viewType; }
    void Describe(Fields& fields) override;

    CameraHorizontalFollowMode viewType = CameraHorizontalFollowMode::normal;

protected:
    void TakeValues() override { viewType = controller->viewType; }
};

} // namespace velk
