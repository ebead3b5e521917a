/*
 * Opens the finish gate once all its buttons are pressed, and reports the ball's entry while it is
 * open. Events only set `updateActiveState`; the next OnFrame works out `isActive` and changes
 * particles and materials to match. Contact comes from LevelGateTrigger, which sends handler names
 * up through its parents until they reach the LevelEnd.
 */
#include "play/level_end.h"

#include "ball/audio.h"
#include "ball/ball_behaviour.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "platform/scene/fields.h"
#include "platform/scene/time.h"
#include "play/dress.h"
#include "play/game.h"
#include "play/level_controller.h"
#include "play/level_finish_activator.h"

namespace velk {
namespace {

constexpr float kDiamondSpin = 50; // Degrees a second.

// Stop is followed by Clear so that particles already in the air vanish with the gate's closing.
void Switch(ParticleSystem& particles, bool on) {
    if (on) return particles.Play();
    particles.Stop();
    particles.Clear();
}

} // namespace

VELK_COMPONENT(LevelEnd);
VELK_COMPONENT(LevelGateTrigger);

void LevelEnd::Describe(Fields& fields) {
    fields.Add("particles", particles);
    fields.Add("partInner", partInner);
    fields.Add("partDiamond", partDiamond);
    fields.Add("materialActive", materialActive);
    fields.Add("materialInactive", materialInactive);
    // Report sends handlers by name, so these strings must match what the triggers send.
    fields.Handler("OnLevelEndTriggerEnter", this, &LevelEnd::OnLevelEndTriggerEnter);
    fields.Handler("OnLevelEndTriggerStay", this, &LevelEnd::OnLevelEndTriggerStay);
}

void LevelEnd::OnCreate() {
    // Listens to any level's reset, which costs no more than a recheck. Several events in one
    // frame lead to a single update.
    const auto lookAgain = [this](SceneObject&) { updateActiveState = true; };
    LevelController::ForOwnLevel(LevelController::LevelReadyEvent, this, &LevelEnd::OnLevelReady);
    LevelController::LevelFinishResetEvent.Add(this, lookAgain);
    LevelFinishActivator::LevelFinishActivatorOnEvent.Add(this, lookAgain);
}

void LevelEnd::OnLevelReady() {
    // Buttons are sought below the gate's parent, so they may be its siblings. Without a parent
    // the list stays empty.
    if (const SceneObject* parent = object().parent())
        for (LevelFinishActivator* button : parent->GetAllBelow<LevelFinishActivator>())
            activators.emplace_back(button);
    updateActiveState = true;
}

void LevelEnd::OnFrame() {
    if (updateActiveState) UpdateActiveState();
    // Frame time keeps the spin even: a frame of 0.02 seconds turns it by 1 degree, and a full
    // turn takes 7.2 seconds.
    if (partDiamond)
        partDiamond->setLocalRotation(partDiamond->localRotation() * AngleAxis(kDiamondSpin * Time::Delta(), kForward));
}

void LevelEnd::UpdateActiveState() {
    updateActiveState = false;
    // With no buttons this is true, so such a gate is open from the start. With three, two pressed
    // are not enough.
    isActive = std::ranges::all_of(activators, [](const auto& button) { return button->isActivated; });
    if (ParticleSystem* system = particles ? particles->Get<ParticleSystem>() : nullptr) Switch(*system, isActive);
    for (const SceneObject* part : {partInner, partDiamond}) Dress(part, isActive ? materialActive : materialInactive);
}

void LevelEnd::ActivateAllActivators() {
    for (LevelFinishActivator* button : activators) button->ActivateInstant();
    // Updates at once, so `isActive` is right on return and not only after the next frame.
    UpdateActiveState();
}

void LevelEnd::OnLevelEndTriggerEnter() {
    if (Game::gameState == GameState::Playing && !isActive) Log::Info("LevelEnd -> isActive = False");
    OnLevelEndTriggerStay();
}

void LevelEnd::OnLevelEndTriggerStay() {
    // Checked on every stay, so a ball already waiting in the gate finishes when the last button
    // opens it. Game then sets Finished, which keeps further stays from reporting again.
    if (Game::gameState != GameState::Playing || !isActive) return;
    Audio::PlaySoundLevelFinish();
    FireLevelEndEnter(object());
}

void LevelGateTrigger::Describe(Fields& fields) {
    fields.Add("doClose", doClose);
}

void LevelGateTrigger::OnFirstFrame() {
    // Only the renderer goes; the object stays to report contacts.
    if (MeshRenderer* renderer = object().Get<MeshRenderer>()) renderer->Destroy();
}

void LevelGateTrigger::Report(const Collider& other, std::string_view handler) {
    if (!BallBehaviour::IsBall(other.object())) return;
    // Goes all the way to the root, so the trigger may sit at any depth below the gate, and each
    // ancestor receives the call.
    for (SceneObject* receiver = &object(); receiver; receiver = receiver->parent()) receiver->Send(handler);
}

} // namespace velk
