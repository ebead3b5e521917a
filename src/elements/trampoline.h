#pragma once

#include <optional>

#include "platform/physics/contact.h"
#include "platform/scene/component.h"
#include "platform/scene/tween.h"

namespace velk {

/// On the unseen trigger above a pad. However the ball comes in, it leaves at one speed along the pad's normal, and
/// keeps its motion across the pad.
class Trampoline : public Component, public TriggerListener {
public:
    float force = 10;            ///< That speed.
    Ref<SceneObject> trampoline; ///< The pad, which bobs.

    void SetForce(float newForce) { force = newForce; }
    void PlaySound();
    void DoAnimation();

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Tween MovePadTo(float y);

    std::optional<float> trampolineInitialY;
    Tween animationSeq;
};

} // namespace velk
