#pragma once

#include "pieces/converting_piece.h"
#include "pieces/presets.h"

namespace velk {

/// What the author sets of a flap.
struct FlapValues {
    void DescribeFlap(Fields& fields);

    float platformLenght = 1; ///< From the hinge to the free edge.
    float platformAngle = 0;  ///< At 0 it stands upright, at 90 it lies onward, at 180 it hangs.
};

/// A flap that swings freely about a hinge along the piece's x axis.
class ControllerPlatformHinge : public ConvertingPiece, public FlapValues {
public:
    void CopyFromRemoteControl(RemoteControl& rc) override;
    /// Over the flap once it has fallen, with its free edge on the next piece.
    Passage GetPassage() const override;
    void Setup() override;
    void SetupUVs() override;
    /// The same by vertex index, which suits "Meshes/Panel" only.
    void SetupUVs_old();
    void SetNames() override;
    void SetParenting() override;
    std::string Fault() const override;
    void Describe(Fields& fields) override;

    Ref<SceneObject> hinge;         ///< What the ball feels of the hinge.
    Ref<SceneObject> platformBase;  ///< What shows of it.
    Ref<SceneObject> platformPivot; ///< The parent of the flap and the knuckles.
    Ref<SceneObject> platform;
    Ref<SceneObject> platformBalama1, platformBalama2; ///< The knuckles.
    float width = 1;
    float height = 0.5f; ///< The hinge's diameter, and twice the flap's thickness.

protected:
    Vec3 HandleScale() const override { return {width, height, height}; }
    Sizing sizing() const override { return Sizing::Slab; }
    void OnHandleMade(RemoteControl& handle) override;
    void TakeSizes(Vec3 handleScale) override { width = handleScale.x; }
    void ClampSizes() override;
    void WriteSizes(RemoteControl& handle) const override;
    void AfterRelease() override;
};

class PresetsPlatformHinge : public Presets<ControllerPlatformHinge>, public FlapValues {
public:
    void SetValues() override;
    void Describe(Fields& fields) override { DescribeFlap(fields); }

protected:
    void TakeValues() override { FlapValues::operator=(*controller); }
};

} // namespace velk
