#pragma once

#include "elements/level_element.h"
#include "platform/core/math.h"

namespace velk {

class HingeJoint;

/// Hangs a flap from a hinge below its lower edge, where it swings freely. The flap is a unit cube, scaled.
class PlatformHinge : public LevelElement {
public:
    float width = 1;
    float height = 0.5f;      ///< Its thickness.
    float platformLenght = 1; ///< Its length, from the hinge to the free edge.

    /// Takes the present pose as the one to return to, and adds the body and the joint.
    void SetDynamics();

    void Describe(Fields& fields) override;

private:
    void OnLevelReady() override { SetDynamics(); }
    void OnWorldReset() override;

    Vec3 initialPosition;
    Quat initialRotation;
    Ref<HingeJoint> joint_;
};

} // namespace velk
