/*
 * Turns the host's reports into per-frame input that the scene can poll. InputFeed wraps each
 * report in a closure and queues it; SampleInput clears the marks of the last frame, then runs
 * reports from the front until one returns false. That report stays in front and is tried again
 * next frame, holding back those behind it, so the order of reports is kept. The Input functions
 * only read or configure the resulting state.
 */
#include "platform/input/input.h"

#include <array>
#include <deque>
#include <functional>

#include "platform/scene/scene.h"

namespace velk {
namespace {

/// A key or a mouse button.
struct Switch {
    bool held = false;
    bool changed = false; ///< In this frame.

    /// Refuses a second change within one frame.
    bool Set(bool down) {
        // A quick press and release need two frames: Set(true) marks the change, and Set(false) is
        // then refused until ForgetLastFrame clears the mark. Repeating the present state is
        // accepted and changes nothing.
        if (down == held) return true;
        if (changed) return false;
        held = down;
        return changed = true;
    }
    bool wentDown() const { return changed && held; }
    bool wentUp() const { return changed && !held; }
};

class InputState : public FrameSystem {
public:
    /// Returns false when it has to wait for the next frame.
    using Report = std::function<bool(InputState&)>;

    void SampleInput() override {
        ForgetLastFrame();
        while (!queue.empty() && queue.front()(*this)) queue.pop_front();
    }

    bool PutFinger(int id, Vec2 position) {
        const bool isRefused = Finger(id) || (!multiTouch && !touches.empty());
        // A finger that ended in this frame may still occupy the id or the only slot, so the
        // report waits for its removal. Otherwise it is dropped by returning true, and later moves
        // and lifts of an unknown id do nothing.
        if (isRefused) return std::ranges::none_of(touches, &Touch::isOver);
        touches.push_back({id, position, Touch::Phase::Began});
        return true;
    }

    bool MoveFinger(int id, Vec2 position) {
        Touch* touch = Finger(id);
        if (!touch || touch->isOver() || touch->position == position) return true;
        // Began has to last a whole frame, whereas several moves within one frame merge into the
        // latest position.
        if (touch->phase == Touch::Phase::Began) return false;
        *touch = {id, position, Touch::Phase::Moved};
        return true;
    }

    bool LiftFinger(int id) {
        Touch* touch = Finger(id);
        if (!touch || touch->isOver()) return true;
        // Lifting waits out Began and Moved. A tap that shifts is Began in frame 1, Moved in frame
        // 2 and Ended in frame 3.
        if (touch->phase != Touch::Phase::Stationary) return false;
        touch->phase = Touch::Phase::Ended;
        return true;
    }

    bool MoveMouse(Vec2 position) {
        hasMouse = true;
        if (position == mousePosition) return true;
        // A press or release is to be seen at the place where it happened, so the pointer stays
        // there for the rest of that frame.
        if (std::ranges::any_of(buttons, &Switch::changed)) return false;
        mousePosition = position;
        return mouseMoved = true;
    }

    bool SetButton(MouseButton button, bool down) {
        // The last movement of a drag is shown with the button still held; the release follows a
        // frame later.
        if (!down && mouseMoved && Of(button).held) return false;
        return Of(button).Set(down);
    }

    bool CancelAll() {
        const auto justBegan = [](const Touch& touch) { return touch.phase == Touch::Phase::Began; };
        // Set refuses a switch that already changed, and the loops below ignore its answer, so
        // earlier changes must have had their frame first.
        if (std::ranges::any_of(touches, justBegan) || std::ranges::any_of(buttons, &Switch::changed) ||
            std::ranges::any_of(keys, &Switch::changed))
            return false;
        for (Touch& touch : touches) touch.phase = Touch::Phase::Canceled;
        for (Switch& button : buttons) button.Set(false);
        for (Switch& key : keys) key.Set(false);
        return canceled = true;
    }

    Switch& Of(MouseButton button) { return buttons[static_cast<int>(button)]; }
    Switch& Of(Key key) { return keys[static_cast<int>(key)]; }

    std::deque<Report> queue;
    std::vector<Touch> touches;
    Vec2 mousePosition, wheel;
    bool multiTouch = true, hasMouse = false, canceled = false;

private:
    void ForgetLastFrame() {
        // Finished touches have to go before the phases are reset, or they would come back as
        // Stationary.
        std::erase_if(touches, [](const Touch& touch) { return touch.isOver(); });
        for (Touch& touch : touches) touch.phase = Touch::Phase::Stationary;
        for (Switch& button : buttons) button.changed = false;
        for (Switch& key : keys) key.changed = false;
        wheel = {};
        mouseMoved = canceled = false;
    }

    Touch* Finger(int id) {
        const auto found = std::ranges::find(touches, id, &Touch::fingerId);
        return found == touches.end() ? nullptr : &*found;
    }

    // Indexed by the enum values, so a third MouseButton or Key needs a larger array.
    std::array<Switch, 2> buttons, keys;
    bool mouseMoved = false;
};

InputState& State() {
    return Scene::System<InputState>();
}

void Queue(InputState::Report report) {
    State().queue.push_back(std::move(report));
}

} // namespace

const std::vector<Touch>& Input::touches() {
    return State().touches;
}
void Input::SetMultiTouch(bool enabled) {
    State().multiTouch = enabled;
}
bool Input::hasMouse() {
    return State().hasMouse;
}
Vec2 Input::mousePosition() {
    return State().mousePosition;
}
bool Input::WentDown(MouseButton button) {
    return State().Of(button).wentDown();
}
bool Input::IsHeld(MouseButton button) {
    return State().Of(button).held;
}
bool Input::WentUp(MouseButton button) {
    return State().Of(button).wentUp();
}
bool Input::wasCanceled() {
    return State().canceled;
}
Vec2 Input::wheel() {
    return State().wheel;
}
bool Input::WentDown(Key key) {
    return State().Of(key).wentDown();
}
bool Input::IsHeld(Key key) {
    return State().Of(key).held;
}

void InputFeed::FingerDown(int fingerId, Vec2 position) {
    Queue([=](InputState& state) { return state.PutFinger(fingerId, position); });
}

void InputFeed::FingerMove(int fingerId, Vec2 position) {
    Queue([=](InputState& state) { return state.MoveFinger(fingerId, position); });
}

void InputFeed::FingerUp(int fingerId, Vec2 position) {
    // Queued first, so that the finger ends at the reported position.
    FingerMove(fingerId, position);
    Queue([=](InputState& state) { return state.LiftFinger(fingerId); });
}

void InputFeed::MouseDown(MouseButton button, Vec2 position) {
    MouseMove(position);
    Queue([=](InputState& state) { return state.SetButton(button, true); });
}

void InputFeed::MouseMove(Vec2 position) {
    Queue([=](InputState& state) { return state.MoveMouse(position); });
}

void InputFeed::MouseUp(MouseButton button, Vec2 position) {
    MouseMove(position);
    Queue([=](InputState& state) { return state.SetButton(button, false); });
}

void InputFeed::Wheel(Vec2 notches) {
    Queue([=](InputState& state) {
        state.wheel += notches;
        return true;
    });
}

void InputFeed::KeyDown(Key key) {
    Queue([=](InputState& state) { return state.Of(key).Set(true); });
}

void InputFeed::KeyUp(Key key) {
    Queue([=](InputState& state) { return state.Of(key).Set(false); });
}

void InputFeed::CancelAll() {
    Queue(&InputState::CancelAll);
}
bool InputFeed::isDrained() {
    return State().queue.empty();
}

} // namespace velk
