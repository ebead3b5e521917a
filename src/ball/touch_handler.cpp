/*
 * Reads the input once a frame and raises begin, move and end events for gestures of one or two
 * fingers. The number of touches picks the handler, and the mouse is read when there are none. The
 * handlers share the finger count, position and distance last seen, from which SwitchGesture can
 * end a gesture whose fingers have changed. Input also resets the clock behind the idle time.
 */
#include "ball/touch_handler.h"

#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "play/event_manager.h"

namespace velk {
namespace {

/// Raises the event that fits what the button does in this frame. Returns whether it does anything.
template <class Event, class... Args>
bool Report(MouseButton button, const Event& begin, const Event& move, const Event& end, Args... args) {
    // The press is tested first, so the frame in which a button goes down reports a begin even if
    // the button already counts as held.
    const Event* event = Input::WentDown(button) ? &begin
                         : Input::IsHeld(button) ? &move
                         : Input::WentUp(button) ? &end
                                                 : nullptr;
    if (event) event->Raise(Vec3(Input::mousePosition(), 0), args...);
    return event != nullptr;
}

} // namespace

VELK_COMPONENT(TouchHandler);

TouchHandler* TouchHandler::GetInstance() {
    if (!Scene::FindOnce(instance, "MainManager")) Log::Info("WTF : no instance found for TouchHandler");
    return instance;
}

float TouchHandler::GetIdleTime() {
    return static_cast<float>(Time::Real() - idleSince);
}

void TouchHandler::OnFirstFrame() {
    idleSince = Time::Real();
    Input::SetMultiTouch(false);
}

void TouchHandler::OnFrame() {
    const int count = Input::touchCount();
    if (count > 0) idleSince = Time::Real();
    switch (count) {
        case 0: HandleMouse(); break;
        case 1: HandleOneTouch(); break;
        case 2: HandleTwoTouches(); break;
        // Three or more fingers end the gesture under way and start none. Dropping back to two
        // begins a new one.
        default: SwitchGesture(0);
    }
    // Stored last, because HandleTwoTouches compares with the count of the frame before.
    previousNumberOfTouches = count;
}

void TouchHandler::HandleMouse() {
    // Two fingers get their end only from SwitchGesture. A single finger has its end sent by
    // HandleOneTouch when the touch is over, and closing it here would send a second.
    if (handeledTouches == 2) SwitchGesture(0);
    using Hub = EventManager;
    if (Report(MouseButton::Left, Hub::OneTouchBeginEvent, Hub::OneTouchMoveEvent, Hub::OneTouchEndEvent))
        idleSince = Time::Real();
    if (Report(MouseButton::Right, Hub::TwoTouchBeginEvent, Hub::TwoTouchMoveEvent, Hub::TwoTouchEndEvent, 0.f))
        idleSince = Time::Real();
}

void TouchHandler::HandleOneTouch() {
    SwitchGesture(1);
    const Touch touch = Input::touches().front();
    previousTouchPosition = {touch.position, 0};
    previousTouchDistance = 0;
    if (touch.phase == Touch::Phase::Began) EventManager::FireOneTouchBegin(previousTouchPosition);
    if (touch.phase == Touch::Phase::Moved) EventManager::FireOneTouchMove(previousTouchPosition);
    if (touch.isOver()) EventManager::FireOneTouchEnd(previousTouchPosition);
}

void TouchHandler::HandleTwoTouches() {
    // Comes before the new values are stored, so that a one-finger gesture ends where it was last
    // seen. Fingers at (100, 200) and (300, 200) then give the centre (200, 200) and the distance
    // 200.
    SwitchGesture(2);
    const Vec2 first = Input::touches()[0].position, second = Input::touches()[1].position;
    previousTouchPosition = {(first + second) * 0.5f, 0};
    previousTouchDistance = Distance(first, second);
    if (previousNumberOfTouches == 2)
        EventManager::FireTwoTouchMove(previousTouchPosition, previousTouchDistance);
    else
        EventManager::FireTwoTouchBegin(previousTouchPosition, previousTouchDistance);
}

void TouchHandler::SwitchGesture(int fingers) {
    const int before = std::exchange(handeledTouches, fingers);
    if (before == fingers) return;
    if (before == 1) EventManager::FireOneTouchEnd(previousTouchPosition);
    if (before == 2) EventManager::FireTwoTouchEnd(previousTouchPosition, previousTouchDistance);
}

} // namespace velk
