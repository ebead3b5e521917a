#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace velk {

/// Turns touches, or else the mouse, into the touch events of EventManager, on the object "MainManager". The right
/// mouse button stands for two fingers.
class TouchHandler : public Component {
public:
    static TouchHandler* GetInstance();
    /// The real seconds since the last input.
    static float GetIdleTime();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void HandleMouse();
    void HandleOneTouch();
    void HandleTwoTouches();
    /// Ends the gesture under way, where it was last seen, unless it is one of so many fingers.
    void SwitchGesture(int fingers);

    static inline Ref<TouchHandler> instance;
    static inline double idleSince = 0;

    int previousNumberOfTouches = 0;
    int handeledTouches = 0; ///< The fingers of the gesture under way.
    Vec3 previousTouchPosition;
    float previousTouchDistance = 0;
};

} // namespace velk
