/*
 * Merges touches and mouse into one pointer, with touches first, projects screen points onto
 * planes, and scales drags by screen density. GetScreenTouchLimit keeps its raw result in the
 * shared screenTouchLimit; until a call with recalculate has set it, the loose default applies.
 */
#include "util/touch_screen.h"

#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "util/shapes.h"

namespace velk::Zemlorak::Utils {
namespace {

constexpr float kLowestDpi = 100;
constexpr float kHighestDpi = 1500;
constexpr float kCommonDpi = 160;
constexpr float kTightestTouchLimit = 75;
// A thumb does not travel twice as far on a screen twice as tall.
constexpr float kReachPerHeight = 0.66f;

float TouchLimitAt(float fps) {
    if (!isDPIAvailable()) return kLooseTouchLimit;
    const float relativeHeight = Screen::height / Screen::dpi / iPhone6ScreenSize;
    // The reference screen at 60 fps gives 150. A screen twice as tall in inches gives 150 / 1.66,
    // about 90, and 120 fps halves either figure.
    return iPhone6FPS / fps * (iPhone6ScreenTouchLimit / ((relativeHeight - 1) * kReachPerHeight + 1));
}

} // namespace

TouchState getTouchState(MouseButton mouseButton) {
    if (Input::touchCount() > 0) {
        const Touch& first = Input::touches().front();
        if (first.phase == Touch::Phase::Began) return TouchState::touchBegin;
        return first.isOver() ? TouchState::touchEnd : TouchState::touchMove;
    }
    if (Input::WentDown(mouseButton)) return TouchState::touchBegin;
    if (Input::WentUp(mouseButton)) return TouchState::touchEnd;
    return Input::IsHeld(mouseButton) ? TouchState::touchMove : TouchState::touchNone;
}

Vec2 getTouchPositionVector2(MouseButton mouseButton) {
    if (Input::touchCount() > 0) return Input::touches().front().position;
    // The frame of the release still gives the mouse position, so a drag has its end point.
    return getTouchState(mouseButton) == TouchState::touchNone ? Vec2() : Input::mousePosition();
}

Vec3 getTouchPositionVector3(MouseButton mouseButton) {
    return vector2ToVector3(getTouchPositionVector2(mouseButton));
}

int getTouchCount() {
    return std::max(Input::touchCount(), Input::IsHeld(MouseButton::Left) ? 1 : 0);
}

bool getTouchForFingerId(int fingerId, Touch& theTouch) {
    const auto found = std::ranges::find(Input::touches(), fingerId, &Touch::fingerId);
    const bool isDown = found != Input::touches().end();
    // When the finger is not found, the caller's touch is overwritten with a default one.
    theTouch = isDown ? *found : Touch();
    return isDown;
}

Vec3 getScreenPointOnPlane(Vec2 scrPoint, const Plane& plane, const Camera& cam) {
    const Ray ray = cam.ScreenPointToRay(scrPoint);
    return ray.At(SignedDistanceAlong(ray, plane));
}

bool isDPIAvailable() {
    return Screen::dpi > kLowestDpi && Screen::dpi < kHighestDpi;
}

float GetDPI() {
    return Screen::dpi < kLowestDpi || Screen::dpi > kHighestDpi ? kCommonDpi : Screen::dpi;
}

float GetDPIratio() {
    return GetDPI() / ipadDPI;
}

float GetScreenTouchMultiplier() {
    // A density of 652 gives 0.5. Without a usable density the heights in pixels are compared
    // instead, so a height of 1500 also gives 0.5.
    return isDPIAvailable() ? iPhone6DPI / Screen::dpi : iPhone6ScreenHeight / Screen::height;
}

float GetScreenTouchLimit(bool recalculate, float fps) {
    if (recalculate) screenTouchLimit = TouchLimitAt(fps);
    // The floor applies on return only: a stored 37.5 comes back as 75.
    return std::max(screenTouchLimit, kTightestTouchLimit);
}

} // namespace velk::Zemlorak::Utils
