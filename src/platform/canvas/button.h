#pragma once

#include <optional>

#include "platform/canvas/canvas_rect.h"
#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/scene/binding.h"

namespace velk {

/// A rectangle that can be pressed. While the component is disabled it does nothing and looks as usual, but it still
/// keeps a finger from what lies behind it.
class Button : public CanvasElement {
public:
    /// How it, and all below it, is drawn in some state.
    struct Look {
        Color tint = kWhite;
        float scale = 1;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void OnFrame() override;
    void OnDisable() override { shownLook.reset(); }

    /// One that is not interactable looks disabled.
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    /// Live and interactable, as are the groups above it.
    bool isUsable() const;
    /// The look of this moment, which eases from state to state.
    Look look() const;

    // For the pointer. Every press gets its release, even if the button has gone inactive since.
    void Press();
    void Release();
    virtual void Click();
    void setPointedAt(bool pointedAt) { isPointedAt = pointedAt; }

    /// Raised after the handlers of `onClick`.
    Event<> clicked;

private:
    bool isLocked() const;
    Look WantedLook() const;

    Binding onClick, onPress, onRelease;
    bool interactable_ = true;
    bool reacts = true;
    Look hover{kWhite, 1.04f};
    Look pressed{{0.86f, 0.86f, 0.9f, 1}, 0.95f};
    Look disabled{{0.8f, 0.8f, 0.84f, 0.55f}, 1};

    bool isPointedAt = false, isPressed = false;
    std::optional<Look> shownLook;
};

/// Gives its object the look of a button that lies elsewhere in the tree, and is only a tap area.
class ButtonFace : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Button> button;
};

/// A button that each click switches on or off.
class Toggle : public Button {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { setOn(on); }
    void Click() override;

    bool isOn() const { return on; }
    /// Calls no handler.
    void setOn(bool isOn);

private:
    bool on = false;
    Ref<SceneObject> mark; ///< Active while it is on.
    Binding onChange;      ///< Its handlers are given the new state.
};

} // namespace velk
