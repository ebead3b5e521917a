#pragma once

#include "pieces/remote_control.h"
#include "platform/scene/scene.h"

namespace velk {

/// A preset sits on a piece's handle and offers the author the piece's tunable values. It starts from the piece's
/// values; from then on its own are clamped and written into the piece after each edit-mode frame.
/// The fields that its Describe declares are keys of that kind in a level's source.
template <class Controller>
class Presets : public Component {
public:
    static constexpr bool kRunsInEditMode = true;

    /// Binds to the handle's piece, once.
    void Init() {
        const RemoteControl* handle = object().template Get<RemoteControl>();
        if (controller || !handle || !handle->controller) return;
        controller = handle->controller->template Get<Controller>();
        if (controller) TakeValues();
    }
    /// Clamps the values and writes them into the piece, to which it must be bound.
    virtual void SetValues() {}

    void OnAfterFrame() override {
        if (Scene::isPlaying()) return;
        Init();
        if (controller) SetValues();
    }

    Ref<Controller> controller;

protected:
    /// Copies the piece's values, at the binding.
    virtual void TakeValues() {}
};

/// Gives a handle's piece and its preset the values of another handle's piece. All three derive from `Values`.
template <class Values>
void CopyValues(RemoteControl& to, const RemoteControl& from) {
    if (const Values* source = from.controller->Get<Values>())
        *to.controller->Get<Values>() = *to.object().Get<Values>() = *source;
}

} // namespace velk
