#pragma once

#include "platform/core/geometry.h"
#include "platform/input/input.h"
#include "util/touch_state.h"

namespace velk {
class Camera;
}

/// One pointer out of touches and mouse, and the scale of a drag on this screen against a reference screen.
namespace velk::Zemlorak::Utils {

// The reference screen.
inline constexpr float iPhone6DPI = 326;
inline constexpr float iPhone6ScreenHeight = 750;      ///< In pixels.
inline constexpr float iPhone6ScreenSize = 2.3006134f; ///< Its height in inches.
inline constexpr float iPhone6ScreenTouchLimit = 150;
inline constexpr float iPhone6FPS = 60;
/// The density at which GetDPIratio is 1.
inline constexpr float ipadDPI = 130;

/// The limit of a drag where the screen's density is unknown.
inline constexpr float kLooseTouchLimit = 1000;
/// As GetScreenTouchLimit last worked it out.
inline float screenTouchLimit = kLooseTouchLimit;

// These take the first touch, or else the mouse with that button. A position is zero while there is neither.
TouchState getTouchState(MouseButton mouseButton = MouseButton::Left);
Vec2 getTouchPositionVector2(MouseButton mouseButton = MouseButton::Left);
Vec3 getTouchPositionVector3(MouseButton mouseButton = MouseButton::Left);
/// The left button counts as one, where there are no touches.
int getTouchCount();
bool getTouchForFingerId(int fingerId, Touch& theTouch);

inline Vec3 vector2ToVector3(Vec2 v) {
    return {v, 0};
}
/// Where the line of sight through a pixel meets the plane, even if that is behind the camera.
Vec3 getScreenPointOnPlane(Vec2 scrPoint, const Plane& plane, const Camera& cam);

bool isDPIAvailable();
/// A common density stands in for one that cannot be right.
float GetDPI();
float GetDPIratio();
/// Turns this screen's pixels into those of the reference screen.
float GetScreenTouchMultiplier();
/// The longest drag that counts in one physics step, in reference pixels. A taller screen and a quicker frame get less.
float GetScreenTouchLimit(bool recalculate, float fps);

} // namespace velk::Zemlorak::Utils
