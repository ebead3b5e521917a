#pragma once

#include "pieces/slope_lock.h"
#include "pieces/slope_shape.h"

namespace velk {

/// What the author sets of a belt.
struct BeltValues {
    static constexpr float kTopSpeed = 25;

    void DescribeBelt(Fields& fields);
    void WriteBeltInto(BeltValues& piece) const { piece = *this; }

    float speed = 1; ///< Toward +z.
    bool haveEndBump = true;
};

/// What the flat and the sloped belt share.
class Belt : public BeltValues {
public:
    Ref<SceneObject> marginEnd; ///< The bump at the downstream end, the deeper the faster the belt.

protected:
    float bumpDepth() const;
    /// Switches the bump on or off, and sizes it.
    void ShapeBump(float width) const;
    void AddElement(SceneObject* belt) const;
};

/// A flat belt.
class ControllerConveyor : public SlabPiece, public Belt {
public:
    ControllerConveyor() : SlabPiece(3, 10) {}

    void CopyFromRemoteControl(RemoteControl& rc) override;
    void Setup() override;
    void SetupUVs() override;
    void SetNames() override;
    std::string Fault() const override { return Parts::Lacking({{"conveyor", conveyor}, {"marginEnd", marginEnd}}); }
    void Describe(Fields& fields) override;

    Ref<SceneObject> conveyor;

protected:
    void OnHandleMade(RemoteControl& handle) override;
    void ClampSizes() override;
    void AfterRelease() override { AddElement(conveyor); }
};

/// A belt in the shape of a sloped floor. Only its middle carries.
class ControllerConveyorSlope : public SlopedPiece, public Belt {
public:
    void CopyFromRemoteControl(RemoteControl& rc) override;
    void Setup() override;
    void SetupUVs() override { FitSlabUVs(Sign(speed)); }
    void SetNames() override { NameParts("ConveyorSlope", "FloorSlopePrism"); }
    std::string Fault() const override;
    void Describe(Fields& fields) override;

    Ref<SceneObject>& conveyor = cub; ///< The middle of the slope is the belt.

protected:
    void OnHandleMade(RemoteControl& handle) override;
    std::vector<SceneObject*> StaticParts() const override { return {prisma1, prisma2, prisma3, prisma4}; }
    void AfterRelease() override { AddElement(conveyor); }

private:
    void PlaceBump();
};

class PresetsConveyor : public Presets<ControllerConveyor>, public BeltValues {
public:
    /// Only a flat belt has its speed kept within bounds.
    void SetValues() override {
        speed = Clamp(speed, -kTopSpeed, kTopSpeed);
        WriteBeltInto(*controller);
    }
    void Describe(Fields& fields) override { DescribeBelt(fields); }

protected:
    void TakeValues() override { BeltValues::operator=(*controller); }
};

class PresetsConveyorSlope : public SlopePresets<ControllerConveyorSlope>, public BeltValues {
public:
    void SetValues() override;
    void Describe(Fields& fields) override;

protected:
    void TakeValues() override { BeltValues::operator=(*controller); }
};

} // namespace velk
