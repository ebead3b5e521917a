/*
 * Keeps the state of buttons and toggles, and turns it into a look that eases over time. Each
 * frame moves shownLook toward the look that the lock, pointer and press state call for, and
 * look() hands the result to whoever draws. Presses, releases and clicks go on to the bound
 * handlers.
 */
#include "platform/canvas/button.h"

#include "platform/canvas/canvas.h"
#include "platform/scene/fields.h"
#include "platform/scene/time.h"

namespace velk {

VELK_COMPONENT(Button);
VELK_COMPONENT(ButtonFace);
VELK_COMPONENT(Toggle);

namespace {

// A look is all but reached after a tenth of a second.
constexpr float kLookRate = 30;

} // namespace

void Button::Look::Describe(Fields& fields) {
    fields.Add("tint", tint);
    fields.Add("scale", scale).AtLeast(0);
}

void Button::Describe(Fields& fields) {
    fields.Add("onClick", onClick);
    fields.Add("onPress", onPress);
    fields.Add("onRelease", onRelease);
    fields.Add("interactable", interactable_);
    fields.Add("reacts", reacts);
    fields.Add("hover", hover);
    fields.Add("pressed", pressed);
    fields.Add("disabled", disabled);
}

void Button::OnFrame() {
    const Look now = look(), wanted = WantedLook();
    // The share depends on the frame's length, so easing takes equally long at any frame rate:
    // 1/60 s closes about 39% of the gap, and 0.1 s leaves about 5% of it, in one step or in six.
    const float share = 1 - std::exp(-kLookRate * Time::RealDelta());
    shownLook = {Lerp(now.tint, wanted.tint, share), Lerp(now.scale, wanted.scale, share)};
}

bool Button::isUsable() const {
    return isLive() && !isLocked();
}

bool Button::isLocked() const {
    for (const SceneObject* above = &object(); above; above = above->parent())
        if (const auto* group = above->Get<CanvasGroup>(); group && !group->interactable) return true;
    return !interactable_;
}

Button::Look Button::look() const {
    return shownLook ? *shownLook : WantedLook();
}

Button::Look Button::WantedLook() const {
    if (!reacts) return {};
    // A lock goes before the pointer, so a locked button shows neither hover nor press.
    if (isLocked()) return disabled;
    if (!isPointedAt) return {};
    return isPressed ? pressed : hover;
}

void Button::Press() {
    isPressed = true;
    onPress.Invoke(object());
}

void Button::Release() {
    // The flag is cleared before the handlers run, so a second release calls nothing.
    if (std::exchange(isPressed, false)) onRelease.Invoke(object());
}

void Button::Click() {
    onClick.Invoke(object());
    clicked.Raise();
}

void ButtonFace::Describe(Fields& fields) {
    fields.Add("button", button).Required();
}

void Toggle::Describe(Fields& fields) {
    Button::Describe(fields);
    fields.Add("on", on);
    fields.Add("mark", mark);
    fields.Add("onChange", onChange);
}

void Toggle::Click() {
    // The state changes first, so the handlers of both onChange and onClick already find the new
    // one.
    setOn(!on);
    onChange.Invoke(object(), Value::Of(on));
    Button::Click();
}

void Toggle::setOn(bool isOn) {
    on = isOn;
    if (mark) mark->setActive(on);
}

} // namespace velk
