#pragma once

#include "pieces/converting_piece.h"
#include "pieces/presets.h"

namespace velk {

class Spinner;

/// How a propeller or a roller turns.
struct SpinValues {
    void DescribeSpin(Fields& fields);
    void WriteSpinInto(Spinner& element) const;

    float maxAngle = 15; ///< Either way, with `yoyoLoop`.
    bool yoyoLoop = false;
    float rotationSpeed = 10; ///< In degrees a second.
    float startDelay = 0;
};

/// What the author sets of a propeller.
struct PropellerValues : SpinValues {
    void DescribePropeller(Fields& fields);

    float startAngle = 0; ///< Of the first blade.
    int bladesCount = 1;
    float bladeWidth = 1;
    float hubSize = 1;
};

/// A hub with blades, which turns about the piece's z axis. Its width and height are the circle that they sweep.
class ControllerPropeller : public BoxPiece, public PropellerValues {
public:
    ControllerPropeller() : BoxPiece({3, 3, 10}) {}

    void CopyFromRemoteControl(RemoteControl& rc) override;
    Passage GetPassage() const override;
    void Setup() override;
    void SetupUVs() override;
    void SetNames() override;
    void SetParenting() override;
    std::string Fault() const override;
    void Describe(Fields& fields) override;
    void OnEnable() override { refreshBlades = true; }

    Ref<SceneObject> propellerHub; ///< It carries the body, and turns about its own y axis.
    Ref<SceneObject> propellerHubRenderer;
    std::vector<Ref<SceneObject>> propellerBlades; ///< The others are copies of the first.
    bool refreshBlades = false;
    /// Whether a course takes it with its axis upright, rather than along the way.
    bool upright = false;

protected:
    void OnHandleMade(RemoteControl& handle) override;
    void TakeSizes(Vec3 handleScale) override { BoxPiece::TakeSizes({handleScale.x, handleScale.x, handleScale.z}); }
    void ClampSizes() override;
    void WriteSizes(RemoteControl& handle) const override;
    void AfterRelease() override;

private:
    SceneObject* firstBlade() const { return propellerBlades.empty() ? nullptr : propellerBlades.front().get(); }
    void RenewBlades();
    void PlaceBlades() const;
};

/// What the author sets of a roller.
struct RollerValues : SpinValues {
    void DescribeRoller(Fields& fields);

    bool includeNuts = false;  ///< Whether the nuts count towards its length.
    bool isElliptical = false; ///< Otherwise it is as high as it is wide.
};

/// A drum that turns about the piece's z axis.
class ControllerRoller : public BoxPiece, public RollerValues {
public:
    ControllerRoller() : BoxPiece({3, 3, 10}) {}

    void CopyFromRemoteControl(RemoteControl& rc) override;
    Passage GetPassage() const override;
    void Setup() override;
    void SetupUVs() override;
    void SetNames() override;
    void SetParenting() override;
    std::string Fault() const override;
    void Describe(Fields& fields) override;

    float unit = 1;          ///< The divisor of the drum's scale.
    Ref<SceneObject> roller; ///< It carries the body, and turns about its own y axis.
    Ref<SceneObject> centerFront, centerBack; ///< The caps, which turn with it.
    Ref<SceneObject> nutFront, nutBack;
    float nutOffset = 0, nutLength = 0.1f;

protected:
    void OnHandleMade(RemoteControl& handle) override;
    void TakeSizes(Vec3 handleScale) override;
    void ClampSizes() override;
    void WriteSizes(RemoteControl& handle) const override;
    void AfterRelease() override;

private:
    float drumLength() const { return includeNuts ? length - 2 * (nutLength - nutOffset) : length; }
};

class PresetsPropeller : public Presets<ControllerPropeller>, public PropellerValues {
public:
    void SetValues() override { static_cast<PropellerValues&>(*controller) = *this; }
    void Describe(Fields& fields) override { DescribePropeller(fields); }

protected:
    void TakeValues() override { PropellerValues::operator=(*controller); }
};

class PresetsRoller : public Presets<ControllerRoller>, public RollerValues {
public:
    void SetValues() override;
    void Describe(Fields& fields) override { DescribeRoller(fields); }

protected:
    void TakeValues() override { RollerValues::operator=(*controller); }
};

} // namespace velk
