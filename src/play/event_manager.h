#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/core/log.h"
#include "platform/core/math.h"

namespace velk {

/// The events that many components need and none owns: touches, the freeze of a pause, and the reset of the world.
class EventManager {
public:
    using TestEventHandler = Event<const std::string&, const std::string&>;
    /// The position is in pixels, with z = 0.
    using OneTouchEventHandler = Event<Vec3>;
    /// The point between the fingers, and their distance.
    using TwoTouchEventHandler = Event<Vec3, float>;
    using GameFreezeStateEventHandler = Event<>;
    using GlobalEventsHandler = Event<>;

    static inline TestEventHandler OnTestEvent;
    static inline OneTouchEventHandler OneTouchBeginEvent, OneTouchMoveEvent, OneTouchEndEvent;
    static inline TwoTouchEventHandler TwoTouchBeginEvent, TwoTouchMoveEvent, TwoTouchEndEvent;
    static inline GameFreezeStateEventHandler GameFreezeEvent, GameUnfreezeEvent;
    /// At every spawn at the level start: all that moves goes back to how the level began.
    static inline GlobalEventsHandler WorldResetEvent, AfterWorldResetEvent;

    static void FireTestEvent(const std::string& testValue1, const std::string& testValue2) {
        if (OnTestEvent.listenerCount() == 0) Log::Info("nu este nimeni care sa raspunda la acest event");
        OnTestEvent.Raise(testValue1, testValue2);
    }
    static void FireOneTouchBegin(Vec3 touchPosition) { OneTouchBeginEvent.Raise(touchPosition); }
    static void FireOneTouchMove(Vec3 touchPosition) { OneTouchMoveEvent.Raise(touchPosition); }
    static void FireOneTouchEnd(Vec3 touchPosition) { OneTouchEndEvent.Raise(touchPosition); }
    static void FireTwoTouchBegin(Vec3 touchPosition, float touchDistance) {
        TwoTouchBeginEvent.Raise(touchPosition, touchDistance);
    }
    static void FireTwoTouchMove(Vec3 touchPosition, float touchDistance) {
        TwoTouchMoveEvent.Raise(touchPosition, touchDistance);
    }
    static void FireTwoTouchEnd(Vec3 touchPosition, float touchDistance) {
        TwoTouchEndEvent.Raise(touchPosition, touchDistance);
    }
    static void GameFreeze() { GameFreezeEvent.Raise(); }
    static void GameUnfreeze() { GameUnfreezeEvent.Raise(); }
    static void WorldReset() { WorldResetEvent.Raise(); }
    static void AfterWorldReset() { AfterWorldResetEvent.Raise(); }
};

} // namespace velk
