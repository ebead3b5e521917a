#pragma once

#include "pieces/presets.h"
#include "pieces/spinning_piece.h"

namespace velk {

/// What the author sets of a propeller.
struct PropellerValues : SpinValues {
    void DescribePropeller(Fields& fields);

    float startAngle = 0; ///< Of the first blade.
    int bladesCount = 1;
    float bladeWidth = 1;
    float hubSize = 1;
};

/// A hub with blades, which turns about the piece's z axis. Its width and height are the circle that they sweep.
class ControllerPropeller : public SpinningPiece, public PropellerValues {
public:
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
    void TakeSizes(Vec3 handleScale) override {
        SpinningPiece::TakeSizes({handleScale.x, handleScale.x, handleScale.z});
    }
    void ClampSizes() override;
    void AfterRelease() override;

private:
    SceneObject* firstBlade() const { return propellerBlades.empty() ? nullptr : propellerBlades.front().get(); }
    void RenewBlades();
    void PlaceBlades() const;
};

class PresetsPropeller : public Presets<ControllerPropeller>, public PropellerValues {
public:
    void SetValues() override { static_cast<PropellerValues&>(*controller) = *this; }
    void Describe(Fields& fields) override { DescribePropeller(fields); }

protected:
    void TakeValues() override { PropellerValues::operator=(*controller); }
};

} // namespace velk
