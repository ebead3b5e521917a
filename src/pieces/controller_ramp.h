#pragma once

#include "pieces/converting_piece.h"
#include "pieces/presets.h"

namespace velk {

enum class JumpRampType { Flat = 1, Curved, Circular };
VELK_ENUM(JumpRampType, Flat, Curved, Circular)

/// A jump ramp that fills its handle's box. The profile is its template's mesh, which `rampType` only names.
class ControllerRamp : public BoxPiece {
public:
    /// Whether at most one component is not zero.
    static bool isAxisAligned(Vec3 v) { return (v.x != 0) + (v.y != 0) + (v.z != 0) <= 1; }

    void Setup() override;
    void SetupUVs() override;
    void SetNames() override { Parts::Name(ramp, "Ramp" + std::string(NameOf(rampType))); }
    void SetParenting() override { Release(ramp); }
    Passage GetPassage() const override;
    std::string Fault() const override { return Parts::Lacking({{"ramp", ramp}}); }
    void Describe(Fields& fields) override;

    Ref<SceneObject> ramp;
    JumpRampType rampType = JumpRampType::Flat;

protected:
    void OnHandleMade(RemoteControl& handle) override;
    void TakeSizes(Vec3 handleScale) override;
    std::vector<SceneObject*> StaticParts() const override { return {ramp}; }
};

/// Shows the angle of the diagonal of a ramp's handle.
class PresetsRamp : public Component {
public:
    static constexpr bool kRunsInEditMode = true;

    float GetAngle() const;
    /// Sets the angle, keeping the height.
    void SeteazaUnghiPastrezaInaltimea(float unghi);
    /// Sets the angle, keeping the length.
    void SeteazaUnghiPastreazaLungimea(float unghi);

    void OnAfterFrame() override { angle = GetAngle(); }

    float angle = 0;
};

} // namespace velk
