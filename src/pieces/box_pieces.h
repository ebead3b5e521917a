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

/// A slab that vanishes some time after the ball has touched it.
class ControllerPlatformTemporary : public SlabPiece {
public:
    void CopyFromRemoteControl(RemoteControl& rc) override;
    void SetupUVs() override;
    void SetNames() override { Parts::Name(cub, "Platform Temporary"); }
    std::string Fault() const override { return Parts::Lacking({{"cub", cub}}); }
    void Describe(Fields& fields) override;

    float height = floorHeight; ///< Of the handle only: the slab is as thick as its template makes it.
    Ref<SceneObject> cub;
    float fadeTime = 2;

protected:
    Vec3 HandleScale() const override { return {width, height, length}; }
    void OnHandleMade(RemoteControl& handle) override;
    void TakeSizes(Vec3 handleScale) override;
    std::vector<SceneObject*> StaticParts() const override { return {cub}; }
    void BeforeRelease() override;
};

class PresetsPlatformTemporary : public Presets<ControllerPlatformTemporary> {
public:
    void SetValues() override;
    void Describe(Fields& fields) override;

    float fadeTime = 2;

protected:
    void TakeValues() override { fadeTime = controller->fadeTime; }
};

/// A block that is only there to be looked at.
class ControllerDecoration : public BoxPiece {
public:
    void Setup() override;
    void SetupUVs() override;
    void SetNames() override { Parts::Name(cub, "Decoration"); }
    std::string Fault() const override { return Parts::Lacking({{"cub", cub}}); }
    void Describe(Fields& fields) override;

    Ref<SceneObject> cub;

protected:
    void TakeSizes(Vec3 handleScale) override;
    std::vector<SceneObject*> StaticParts() const override { return {cub}; }
};

/// A marker that stays in the level as it was authored.
class ControllerFixedSize : public FixedSizePiece<ControllerGeneric> {
public:
    ControllerFixedSize() : FixedSizePiece({3, 1, 4}) {}

    void CopyFromRemoteControl(RemoteControl& rc) override { CopyHandle(rc); }
    void Describe(Fields& fields) override;
};

} // namespace velk
