#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace velk {

/// The tuning of the ball and the camera, who read it as they go. A component of this class replaces some of the
/// defaults on its first frame with those that the levels are made for.
class ConfigParams : public Component {
public:
    static inline float camDistance = 4;
    static inline float camAngleVertical = 22;
    static inline float swipeForce = 1;
    static inline float ballMass = 5;
    static inline float touchSensitivity = 1.5f;
    static inline float forcePower = 3;
    static inline float torquePower = 1;
    static inline float gesturePower = 1;
    static inline float forcePowerAir = 3;
    static inline float torquePowerAir = 1;
    static inline float forcePowerSlippery = 0.25f;
    static inline float torquePowerSlippery = 1.5f;
    static inline bool applyTorque = false;
    static inline bool applyForce = true;
    static inline bool applyGesturePower = false;
    static inline float gravity = -9.81f;
    static inline float ballDrag = 0.2f;

    static void SaveValues();

    // A row of controls for one value, to be called in every frame. They return the value as the player left it.
    static float FloatControls(Vec2 position, std::string label, float value, float step);
    static bool BoolControls(Vec2 position, const std::string& label, bool value);

    void OnFirstFrame() override;
    void OnAppPause(bool paused) override;
};

} // namespace velk
