/*
 * Turns one pointer, a finger or the mouse, into presses, clicks, drags and wheel turns. In each
 * frame the dispatcher reads the pointer, looks for what lies under it from the last canvas to the
 * first, and keeps the target of a press in `held` until the release. A drag past the threshold
 * takes the press from the button and gives it to the scroll view, so one gesture does not do
 * both. The enabled PointerEvents are counted, and at zero the dispatcher lets go of everything.
 */
#include "platform/canvas/pointer_events.h"

#include "platform/canvas/graphic.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"

namespace velk {

VELK_COMPONENT(PointerEvents);

namespace {

// In canvas units. A finger that means to tap still slides a little.
constexpr float kDragThreshold = 28;

// A graphic counts only if it is solid and live. A button or a scroll view counts even if it draws
// nothing itself.
bool StopsFinger(const Component& component) {
    if (const auto* graphic = dynamic_cast<const Graphic*>(&component)) return graphic->solid && graphic->isLive();
    return dynamic_cast<const Button*>(&component) || dynamic_cast<const ScrollView*>(&component);
}

// A later match replaces an earlier one, so the result is the frontmost only because the walk goes
// from back to front. The clip keeps content scrolled out of view from being hit.
SceneObject* FrontmostAt(const Canvas& canvas, Vec2 worldPoint) {
    SceneObject* frontmost = nullptr;
    canvas.Walk([&](SceneObject& object, const Inherited& state) {
        if (!state.takesPointer || !state.clip.Contains(worldPoint)) return;
        if (std::ranges::none_of(object.components(), [](const auto& each) { return StopsFinger(*each); })) return;
        if (const auto* rect = object.Get<CanvasRect>(); rect && rect->Contains(worldPoint)) frontmost = &object;
    });
    return frontmost;
}

/// The first finger, or else the mouse with its left button as one.
std::optional<Touch> CurrentPointer() {
    using enum Touch::Phase;
    if (Input::touchCount() > 0) return Input::touches().front();
    const auto mouse = [](Touch::Phase phase) { return Touch{-1, Input::mousePosition(), phase}; };
    // Asked before IsHeld, since the button may also count as held in the frame of its press, and
    // the Began phase would then be lost.
    if (Input::WentDown(MouseButton::Left)) return mouse(Began);
    if (Input::IsHeld(MouseButton::Left)) return mouse(Moved);
    if (Input::WentUp(MouseButton::Left)) return mouse(Input::wasCanceled() ? Canceled : Ended);
    return std::nullopt;
}

/// Follows one pointer from its press to its release.
class Dispatcher : public FrameSystem {
public:
    void DispatchPointer() override {
        const std::optional<Touch> pointer = CurrentPointer();
        // Another finger in first place means that the one followed is gone, even if its end was
        // not seen.
        if (switchesOn == 0 || !pointer || pointer->fingerId != start.fingerId) LetGo();
        if (switchesOn == 0) return PointAt(nullptr);
        if (!pointer) return Hover();

        if (pointer->phase == Touch::Phase::Began) Begin(*pointer);
        Follow(pointer->position);
        if (pointer->isOver()) End(pointer->phase == Touch::Phase::Ended);
    }

    int switchesOn = 0;

private:
    void Hover() {
        const PointerTarget target = Input::hasMouse() ? PointerTarget::At(Input::mousePosition()) : PointerTarget();
        PointAt(target.button);
        // The vertical wheel is subtracted: a turn of -1 on y gives +1, which moves on to the
        // right.
        if (target.scrollView) target.scrollView->Turn(Input::wheel().x - Input::wheel().y);
    }

    void Begin(const Touch& pointer) {
        // Must come before `held` is overwritten, or a button still pressed from before would not
        // be released.
        LetGo();
        start = pointer;
        held = PointerTarget::At(pointer.position);
        if (held.scrollView) {
            // Asked before Stop, which sets the speed to zero and would make the answer false.
            if (held.scrollView->isRushing()) held.button = nullptr;
            held.scrollView->Stop();
        }
        if (held.button && !held.button->isUsable()) held.button = nullptr;
        if (held.button) held.button->Press();
    }

    void Follow(Vec2 position) {
        if (held.scrollView && held.scrollView->isLive()) FollowWithScrollView(position);
        // Sliding off the button takes the mark away and sliding back restores it, as the button
        // stays held meanwhile.
        PointAt(held.button && PointerTarget::At(position).button == held.button ? held.button : nullptr);
    }

    void FollowWithScrollView(Vec2 position) {
        const Vec2 from = held.canvas->ToWorld(start.position), to = held.canvas->ToWorld(position);
        if (!isDragging && Distance(from, to) > kDragThreshold) {
            isDragging = true;
            ReleaseButton();
            // The drag starts from the place of the press, not from where the threshold was
            // passed, so the first Drag makes up the whole distance.
            held.scrollView->BeginDrag(from);
        }
        if (isDragging) held.scrollView->Drag(to);
    }

    void End(bool wasLifted) {
        // Follow has just set this, so it is the pressed button if the pointer is still on it, and
        // empty after a drag.
        const Ref<Button> button = pointedAt;
        LetGo();
        if (wasLifted && button && button->isUsable()) button->Click();
    }

    void LetGo() {
        ReleaseButton();
        // The flag is lowered before EndDrag raises its event, so a second LetGo from a listener
        // would not end the drag twice.
        if (std::exchange(isDragging, false) && held.scrollView) held.scrollView->EndDrag();
        held = {};
    }

    void ReleaseButton() {
        if (Button* button = std::exchange(held.button, nullptr)) button->Release();
    }

    void PointAt(Button* button) {
        if (pointedAt) pointedAt->setPointedAt(false);
        pointedAt = button;
        if (pointedAt) pointedAt->setPointedAt(true);
    }

    Touch start;
    PointerTarget held;
    bool isDragging = false;
    Ref<Button> pointedAt;
};

} // namespace

PointerTarget PointerTarget::At(Vec2 screenPoint) {
    const std::vector<Canvas*> canvases = Canvas::OnScreen();
    // The first canvas with a hit ends the search, so a solid panel there covers the buttons of
    // the canvases behind it, even if it belongs to no button.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
        if (const SceneObject* hit = FrontmostAt(**canvas, (*canvas)->ToWorld(screenPoint)))
            return {*canvas, hit->GetAbove<Button>(), hit->GetAbove<ScrollView>()};
    return {};
}

void PointerEvents::OnEnable() {
    // A count and not a flag, so that one of two switches can go while the other keeps input on.
    ++Scene::System<Dispatcher>().switchesOn;
}

void PointerEvents::OnDisable() {
    --Scene::System<Dispatcher>().switchesOn;
}

bool PointerEvents::areOn() {
    return Scene::System<Dispatcher>().switchesOn > 0;
}

} // namespace velk
