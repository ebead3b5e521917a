#pragma once

#include "pieces/converting_piece.h"
#include "pieces/presets.h"

namespace velk {

/// What the author sets of a see-saw.
struct SeeSawValues {
    void DescribeSeeSaw(Fields& fields);

    bool includeNuts = false; ///< Whether the nuts count towards its width.
    float unghiMaxim = 15;    ///< The greatest tilt, in degrees.
    bool autoMovement = false;
    float autoMovementSpeed = 10;
    float startDelay = 0;
};

/// A plank that tilts about the piece's x axis.
class ControllerPlatformBalance : public ConvertingPiece, public SeeSawValues {
public:
    Passage GetPassage() const override { return Passage::Track(HandleScale()); }
    void Setup() override;
    void SetupUVs() override;
    void SetNames() override;
    std::string Fault() const override;
    void Describe(Fields& fields) override;

    float unit = 1;                     ///< The divisor of the plank's scale.
    float lungime = 10;                 ///< Length.
    float latime = 1;                   ///< Width.
    float grosime = 0.5f;               ///< Thickness.
    Ref<SceneObject> cub;               ///< The plank, with its body.
    Ref<SceneObject> nutRight, nutLeft; ///< Optional.
    float nutWidth = 0.131f;

protected:
    Vec3 HandleScale() const override { return {latime, grosime * unit, lungime}; }
    Sizing sizing() const override { return Sizing::Slab; }
    void OnHandleMade(RemoteControl& handle) override;
    void TakeSizes(Vec3 handleScale) override;
    void ClampSizes() override;
    void AfterRelease() override;
};

class PresetsPlatformBalance : public Presets<ControllerPlatformBalance>, public SeeSawValues {
public:
    void SetValues() override;
    void Describe(Fields& fields) override { DescribeSeeSaw(fields); }

protected:
    void TakeValues() override { SeeSawValues::operator=(*controller); }
};

} // namespace velk
