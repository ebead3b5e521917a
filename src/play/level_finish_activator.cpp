/*
 * Runs a finish button and the decorative parts that tilt with it. A button takes presses once its
 * level is ready: a touch from the right layer marks it pressed, sinks the body by a tween, and at
 * the end changes the material and raises the event with the level's root. A world reset undoes
 * the press but leaves the button ready. The parts do not hear from the button here; they turn on
 * the named handlers, a step each frame, and sleep when they arrive.
 */
#include "play/level_finish_activator.h"

#include "ball/audio.h"
#include "ball/positional_sound.h"
#include "platform/physics/collider.h"
#include "platform/scene/fields.h"
#include "platform/scene/time.h"
#include "play/dress.h"
#include "play/event_manager.h"
#include "play/level_controller.h"
#include "util/layers.h"

namespace velk {
namespace {

constexpr float kPressSeconds = 0.2f;
constexpr float kPartTilt = 15; // Degrees.
// Two rotations whose dot product exceeds this count as the same.
constexpr float kSameRotation = 0.999999f;

} // namespace

VELK_COMPONENT(LevelFinishActivator);
VELK_COMPONENT(LevelFinishActivatorPart);

void LevelFinishActivator::Describe(Fields& fields) {
    fields.Add("interactionLayer", interactionLayer);
    fields.Add("buttonBody", buttonBody).Required();
    fields.Add("materialActivated", materialActivated);
    fields.Add("materialDeactivated", materialDeactivated);
    fields.Add("activatedScale", activatedScale);
}

void LevelFinishActivator::OnCreate() {
    collider = object().Get<Collider>();
    LevelController::ForOwnLevel(LevelController::LevelReadyEvent, this, &LevelFinishActivator::OnLevelReady);
    LevelController::ForOwnLevel(LevelController::LevelFinishedBeforeEvent, this,
                                 &LevelFinishActivator::ActivateInstant);
    EventManager::WorldResetEvent.Add(this, &LevelFinishActivator::OnWorldReset);
}

void LevelFinishActivator::OnLevelReady() {
    Activate();
    RecordInitialState();
}

void LevelFinishActivator::OnWorldReset() {
    SetDeactivated();
    DeactivateInstant();
}

void LevelFinishActivator::RecordInitialState() {
    initialMovingPartScale = buttonBody->localScale();
}

void LevelFinishActivator::OnTriggerEnter(Collider& other) {
    // The press is marked before the animation starts, so a second touch during the 0.2 seconds is
    // turned away here.
    if (!isActive || isActivated || !Zemlorak::Utils::IsInLayerMask(other.object(), interactionLayer)) return;
    SetActivated();
    ActivateAnimated();
    PlayActivationSound();
}

void LevelFinishActivator::SetActivated() {
    isActivated = true;
    collider->setEnabled(false);
}

void LevelFinishActivator::SetDeactivated() {
    isActivated = false;
    collider->setEnabled(true);
}

void LevelFinishActivator::ActivateInstant() {
    SetActivated();
    buttonBody->setLocalScale(activatedScale);
    Dress(buttonBody, materialActivated);
}

void LevelFinishActivator::DeactivateInstant() {
    // A press still under way would otherwise go on scaling the body after the reset.
    press.Kill();
    // A default scale means that none was recorded yet, and the body then keeps the one it has.
    if (initialMovingPartScale != Vec3()) buttonBody->setLocalScale(initialMovingPartScale);
    Dress(buttonBody, materialDeactivated);
}

void LevelFinishActivator::ActivateAnimated() {
    press = Tween::Sequence(this)
                .Then(Tween::Scale(*buttonBody, activatedScale, kPressSeconds).Eased(Ease::Linear))
                .OnComplete([this] {
                    Dress(buttonBody, materialActivated);
                    LevelFinishActivatorOn(object().root());
                });
}

void LevelFinishActivator::PlayActivationSound() {
    Audio::PlaySoundGameButton(&FixtureSource(object()));
}

void LevelFinishActivatorPart::Describe(Fields& fields) {
    fields.Add("materialActivated", materialActivated);
    fields.Add("materialDeactivated", materialDeactivated);
    fields.Add("speed", speed).AtLeast(0);
    fields.Handler("ActivatePart", this, &LevelFinishActivatorPart::ActivatePart);
    fields.Handler("DeactivatePart", this, &LevelFinishActivatorPart::DeactivatePart);
}

void LevelFinishActivatorPart::DoInit() {
    if (std::exchange(init, false)) initRotation = object().rotation();
}

void LevelFinishActivatorPart::TurnTo(bool isActivated) {
    // The rest rotation must be taken before the first turn, or the tilt would be measured from a
    // moved part.
    DoInit();
    activated = isActivated;
    dormant = false;
}

void LevelFinishActivatorPart::OnFrame() {
    if (dormant) return;
    const Quat current = object().rotation();
    const Quat target = activated ? initRotation * AngleAxis(kPartTilt, kRight) : initRotation;
    // The absolute value is needed because a quaternion and its negative are the same rotation.
    dormant = std::abs(glm::dot(current, target)) > kSameRotation;
    if (dormant)
        Dress(&object(), activated ? materialActivated : materialDeactivated);
    else
        object().setRotation(Slerp(current, target, speed * Time::Delta() / Angle(current, target)));
}

} // namespace velk
