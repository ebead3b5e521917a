#pragma once

#include <vector>

#include "platform/core/math.h"

namespace velk {

enum class MouseButton { Left, Right };
enum class Key { Back, Space };

/// A finger on the glass, as of this frame.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };

    int fingerId = 0;
    Vec2 position;
    Phase phase = Phase::Began;

    bool isOver() const { return phase == Phase::Ended || phase == Phase::Canceled; }
};

/// What the player's hands do in this frame. Positions are screen pixels from the lower left.
class Input {
public:
    /// In the order in which the fingers came down. One that lifted is still there, for that frame.
    static const std::vector<Touch>& touches();
    static int touchCount() { return static_cast<int>(touches().size()); }
    /// While off, a finger that comes down beside another is ignored until it lifts.
    static void SetMultiTouch(bool enabled);

    /// Whether a mouse was ever used. A touch is never reported as the mouse too.
    static bool hasMouse();
    static Vec2 mousePosition();
    static bool WentDown(MouseButton button);
    /// From the frame in which it went down up to, but without, the one in which it went up.
    static bool IsHeld(MouseButton button);
    static bool WentUp(MouseButton button);
    /// Whether a release in this frame was not the player's doing, and so should click nothing.
    static bool wasCanceled();
    /// Notches turned in this frame; positive is to the right, and away from the player.
    static Vec2 wheel();

    static bool WentDown(Key key);
    static bool IsHeld(Key key);
};

/// The host's side of Input. What it reports is queued, and sampled once a frame. A press, the movement after it and
/// its release each get a frame of their own, so that none goes unseen however quick the hand or slow the frame.
class InputFeed {
public:
    static void FingerDown(int fingerId, Vec2 position);
    static void FingerMove(int fingerId, Vec2 position);
    static void FingerUp(int fingerId, Vec2 position);

    static void MouseDown(MouseButton button, Vec2 position);
    static void MouseMove(Vec2 position);
    static void MouseUp(MouseButton button, Vec2 position);
    static void Wheel(Vec2 notches);

    static void KeyDown(Key key);
    static void KeyUp(Key key);

    /// Lets go of whatever is held, without a click: for when the app loses focus.
    static void CancelAll();
    /// Whether all that was reported has been sampled.
    static bool isDrained();
};

} // namespace velk
