#pragma once

#include "pieces/converting_piece.h"
#include "pieces/presets.h"

namespace velk {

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

} // namespace velk
