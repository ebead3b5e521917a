#pragma once

#include "elements/level_element.h"
#include "elements/swing.h"

namespace velk {

/// Turns its body about its own downward axis.
class Spinner : public LevelElement {
public:
    float angleLimit = 15;    ///< Degrees either way, with `yoyoLoop`.
    bool yoyoLoop = false;    ///< Swings back and forth in place of turning for ever.
    float rotationSpeed = 10; ///< In degrees a second.
    float startDelay = 0;

    void Describe(Fields& fields) override;
    void OnStep() override;

private:
    void OnLevelReady() override;
    void OnWorldReset() override;

    Swing swing;
};

/// On a hub, with the blades below it.
class Propeller : public Spinner {};
/// On a drum.
class Roller : public Spinner {};

} // namespace velk
