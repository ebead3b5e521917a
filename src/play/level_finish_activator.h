#pragma once

#include <memory>

#include "platform/core/event.h"
#include "platform/core/layer_mask.h"
#include "platform/physics/contact.h"
#include "platform/scene/component.h"
#include "platform/scene/tween.h"

namespace velk {

class Material;

/// A finish button, beside its trigger. Once pressed it stays so until the world is reset.
class LevelFinishActivator : public Component, public TriggerListener {
public:
    /// The argument is the root of the button's level.
    using LevelFinishActivatorEventHandler = Event<SceneObject&>;

    /// When a button has gone all the way down.
    static inline LevelFinishActivatorEventHandler LevelFinishActivatorOnEvent;
    static void LevelFinishActivatorOn(SceneObject& levelTransform) {
        LevelFinishActivatorOnEvent.Raise(levelTransform);
    }

    /// From now on it can be pressed.
    void Activate() { isActive = true; }
    void RecordInitialState();

    // Whether it counts as pressed.
    void SetActivated();
    void SetDeactivated();

    /// Presses it without a sound or an event.
    void ActivateInstant();
    /// Lets its body spring back.
    void DeactivateInstant();
    /// Pushes its body down, and then raises the event.
    void ActivateAnimated();
    void PlayActivationSound();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    LayerMask interactionLayer; ///< What can press it.
    Ref<SceneObject> buttonBody;
    std::shared_ptr<Material> materialActivated, materialDeactivated;
    bool isActivated = false;
    Vec3 activatedScale{1.4f, 1.4f, 0.75f};
    bool isActive = false; ///< The level is ready.

private:
    void OnLevelReady();
    void OnWorldReset();

    Ref<Collider> collider;
    Vec3 initialMovingPartScale;
    Tween press;
};

/// A part of a button's decoration that tilts when it is activated, and then changes its material.
class LevelFinishActivatorPart : public Component {
public:
    void ActivatePart() { TurnTo(true); }
    void DeactivatePart() { TurnTo(false); }
    void ActivatePartDelayed(float delay) { CallLater("ActivatePart", delay); }
    /// Takes the present rotation as the one at rest, the first time.
    void DoInit();

    void Describe(Fields& fields) override;
    void OnFrame() override;

    std::shared_ptr<Material> materialActivated, materialDeactivated;
    float speed = 180; ///< In degrees a second.

private:
    void TurnTo(bool isActivated);

    Quat initRotation;
    bool init = true;
    bool activated = false;
    bool dormant = true;
};

} // namespace velk
