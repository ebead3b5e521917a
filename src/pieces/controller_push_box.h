#pragma once

#include "pieces/converting_piece.h"
#include "pieces/presets.h"

namespace velk {

enum class PushObjectType { box = 1, ball };
VELK_ENUM(PushObjectType, box, ball)

/// A box or ball for the player to push.
class ControllerPushBox : public BoxPiece {
public:
    void SetupUVs() override;
    void SetParenting() override { Release(box); }
    std::string Fault() const override;
    void Describe(Fields& fields) override;

    Ref<SceneObject> box; ///< It carries the rigid body.
    float density = 3;
    PushObjectType objectType = PushObjectType::box;

protected:
    void OnHandleMade(RemoteControl& handle) override { handle.object().setLocalScale(Vec3(1)); }
    void TakeSizes(Vec3 handleScale) override;
    void BeforeRelease() override;
};

/// It has no values, and no handle is given one.
class PresetsPushBox : public Presets<ControllerPushBox> {};

} // namespace velk
