#pragma once

#include "pieces/slope_lock.h"
#include "pieces/slope_shape.h"

namespace velk {

/// A main tube between two mitred bends, as thick as the piece is wide. Its meshes are of unit size.
class BentPipe : public SlopedPiece {
public:
    static constexpr float unit = 1;

    void Setup() override;
    void SetupUVs() override;
    void SetupUVs_MainPipe();
    void SetupUVs_Prism(SceneObject* go);

protected:
    /// The least height of the box, in diameters.
    explicit BentPipe(float leastHeight) : leastHeight(leastHeight) {}

    void ClampSizes() override;
    virtual void PlaceParts() = 0;

private:
    float leastHeight;
};

/// A tube that climbs from one level to another.
class ControllerPipeSlope : public BentPipe {
public:
    ControllerPipeSlope() : BentPipe(2) {}

    void SetNames() override { NameParts("PipeSlopeMiddle", "PipeSlopePrism"); }
    Passage GetPassage() const override { return PassageOver(width); }

protected:
    void OnHandleMade(RemoteControl& handle) override;
    void PlaceParts() override;
};

/// A tube that turns through a right angle in two bends: its foot points down, and its top along +z.
class ControllerPipeCorner : public BentPipe {
public:
    ControllerPipeCorner() : BentPipe(1) {}

    void SetNames() override { NameParts("PipeCornerMiddle", "PipeCornerPrism"); }
    /// Lying on its side, as a level turn to the right.
    Passage GetPassage() const override;
    std::string Fault() const override;

protected:
    void OnHandleMade(RemoteControl& handle) override;
    void PlaceParts() override;

private:
    /// The main tube's run (x) and rise (y).
    Vec2 diagonal() const { return Vec2(length, height) - width; }
    /// The length along the outside of each piece of a bend through that angle.
    float BendLength(float degrees) const { return width * std::tan(Radians(degrees / 2)); }
    float MainAngle() const;
};

class PresetsPipeSlope : public SlopePresets<ControllerPipeSlope> {
protected:
    float thickness() const override { return object().localScale().x; }
    float StartingAngle() const override { return controller->unghiRampa; }
};

class PresetsPipeCorner : public SlopePresets<ControllerPipeCorner> {
public:
    float GetAngle() const override;
    void SeteazaUnghiPastrezaInaltimea(float unghi) override;
    void SeteazaUnghiPastreazaLungimea(float unghi) override;

protected:
    float StartingAngle() const override { return controller->unghiRampa; }
};

} // namespace velk
