#pragma once

#include "elements/level_element.h"
#include "elements/swing.h"
#include "platform/physics/contact.h"

namespace velk {

class HingeJoint;

/// A see-saw about its board's x axis. It tilts under a load and levels itself once it is left alone; or, with
/// `autoMovement`, it swings by itself and yields to nothing.
class PlatformBalance : public LevelElement, public ContactListener {
public:
    float angleLimit = 15; ///< Degrees either way.
    bool autoMovement = false;
    float autoMovementSpeed = 10; ///< In degrees a second.
    float autoMovementStartDelay = 0;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStep() override;
    void OnContactBegin(const Contact& contact) override;
    void OnContactEnd(const Contact& contact) override;

private:
    /// It waits this long before levelling, so that a ball that hops does not find the board moved.
    static constexpr int kStepsLeftAlone = 10;

    void OnLevelReady() override;
    void OnWorldReset() override;
    void SetFrozen(bool frozen);
    void Unlock();
    void Level();

    int contacts = 0;
    bool activated = false;     ///< It was touched since `wait` last began.
    int wait = kStepsLeftAlone; ///< Steps since the last contact ended.
    Swing swing;
    Ref<HingeJoint> hingeJoint;
};

} // namespace velk
