#pragma once

#include "pieces/presets.h"
#include "pieces/spinning_piece.h"

namespace velk {

/// What the author sets of a roller.
struct RollerValues : SpinValues {
    void DescribeRoller(Fields& fields);

    bool includeNuts = false;  ///< Whether the nuts count towards its length.
    bool isElliptical = false; ///< Otherwise it is as high as it is wide.
};

/// A drum that turns about the piece's z axis.
class ControllerRoller : public SpinningPiece, public RollerValues {
public:
    void CopyFromRemoteControl(RemoteControl& rc) override;
    Passage GetPassage() const override;
    void Setup() override;
    void SetupUVs() override;
    void SetNames() override;
    void SetParenting() override;
    std::string Fault() const override;
    void Describe(Fields& fields) override;

    float unit = 1;                           ///< The divisor of the drum's scale.
    Ref<SceneObject> roller;                  ///< It carries the body, and turns about its own y axis.
    Ref<SceneObject> centerFront, centerBack; ///< The caps, which turn with it.
    Ref<SceneObject> nutFront, nutBack;
    float nutOffset = 0, nutLength = 0.1f;

protected:
    void OnHandleMade(RemoteControl& handle) override;
    void TakeSizes(Vec3 handleScale) override;
    void ClampSizes() override;
    void AfterRelease() override;

private:
    float drumLength() const { return includeNuts ? length - 2 * (nutLength - nutOffset) : length; }
};

class PresetsRoller : public Presets<ControllerRoller>, public RollerValues {
public:
    void SetValues() override;
    void Describe(Fields& fields) override { DescribeRoller(fields); }

protected:
    void TakeValues() override { RollerValues::operator=(*controller); }
};

} // namespace velk
