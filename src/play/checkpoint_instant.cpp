/*
 * Runs the visible checkpoint, which takes effect the moment the ball enters it during play.
 * Activate moves the spawn point, plays the sound and announces the checkpoint, and Deactivate
 * makes it available again after a world reset. ShowTaken switches trigger, particles, material
 * and ring between the two looks. isActive says that the level is ready, isActivated that the
 * checkpoint is taken.
 */
#include "play/checkpoint_instant.h"

#include "ball/audio.h"
#include "ball/ball_behaviour.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"
#include "play/event_manager.h"
#include "play/game.h"

namespace velk {
namespace {

constexpr float kSparklesSpin = 50; // Degrees a second.
constexpr float kRingRiseSeconds = 0.6f;
constexpr float kRingRestSeconds = 0.4f;
// The ring narrows as if it would vanish at this many times the height of its rise.
constexpr float kRingVanishingHeight = 5;
constexpr const char* kRingTint = "_TintColor";

// Playing comes after the object is switched on and stopping before it is switched off, so both
// calls reach an active object.
void Switch(ParticleSystem& particles, bool on) {
    if (!on) particles.Stop();
    particles.object().setActive(on);
    if (on) particles.Play();
}

} // namespace

VELK_COMPONENT(CheckpointInstant);

void CheckpointInstant::Describe(Fields& fields) {
    Checkpoint::Describe(fields);
    fields.Add("checkpointParticles", checkpointParticles);
    fields.Add("checkpointBoby", checkpointBoby);
    fields.Add("particlesRayOn", particlesRayOn).Required();
    fields.Add("particlesSparklesOn", particlesSparklesOn).Required();
    fields.Add("particlesSparklesOff", particlesSparklesOff).Required();
    fields.Add("bodyBase", bodyBase).Required();
    fields.Add("bodyRing", bodyRing).Required();
    fields.Add("materialOn", materialOn);
    fields.Add("materialOff", materialOff);
    fields.Add("ringStartPos", ringStartPos);
    fields.Add("ringEndPos", ringEndPos);
}

void CheckpointInstant::OnCreate() {
    Checkpoint::OnCreate();
    EventManager::WorldResetEvent.Add(this, &CheckpointInstant::Deactivate);
}

void CheckpointInstant::Initialize() {
    Checkpoint::Initialize();
    bodyBaseRenderer = bodyBase->Get<MeshRenderer>();
    bodyRingRenderer = bodyRing->Get<MeshRenderer>();
    ringInitColor = bodyRingRenderer->OwnMaterial().GetColor(kRingTint);
    ringInitScale = bodyRing->localScale();
    // Has to come last: the base class has set isActive, so this call goes on to SetNotActivated,
    // and the renderers, tint and scale must be known by then.
    Deactivate();
}

void CheckpointInstant::OnFrame() {
    if (!isActive || isActivated) return;
    SceneObject& sparkles = particlesSparklesOff->object();
    // Scaling by the frame time keeps the speed the same at any frame rate; at 50 frames a second
    // each step is one degree.
    sparkles.setLocalRotation(sparkles.localRotation() * AngleAxis(kSparklesSpin * Time::Delta(), kForward));
}

void CheckpointInstant::OnTriggerEnter(Collider& other) {
    if (isActive && !isActivated && BallBehaviour::IsBall(other.object()) && Game::gameState == GameState::Playing)
        Activate();
}

void CheckpointInstant::Activate() {
    isActivated = true;
    MoveSpawnPoint();
    Audio::PlaySoundCheckpoint();
    SetActivated();
    Game::FireCheckpointActivatedEvent(checkPointNumber);
}

void CheckpointInstant::Deactivate() {
    isActivated = false;
    // The world may be reset before the level is ready.
    if (isActive) SetNotActivated();
}

void CheckpointInstant::ShowTaken(bool taken) {
    if (CapsuleCollider* trigger = object().Get<CapsuleCollider>()) trigger->setEnabled(!taken);
    Switch(*particlesSparklesOff, !taken);
    Switch(*particlesRayOn, taken);
    Switch(*particlesSparklesOn, taken);
    bodyBaseRenderer->setSharedMaterial(taken ? materialOn : materialOff);
    taken ? StopBodyRingAnimation() : StartBodyRingAnimation();
}

void CheckpointInstant::StartBodyRingAnimation() {
    // Ends tweens still running from an earlier start, so that two sets never drive the ring at
    // once.
    StopBodyRingAnimation();
    bodyRing->setActive(true);
    bodyRing->setLocalPosition(ringStartPos);
    UpdateRingAlpha(1);

    // Each round lasts 0.6 seconds of movement plus 0.4 of rest. Rise and fade both go through
    // here with equal times, which keeps them in step.
    const auto looped = [this](const Tween& part) {
        return Tween::Sequence(this).Then(part).Wait(kRingRestSeconds).Looped(Tween::kForever);
    };
    const Tween rise = Tween::MoveLocal(*bodyRing, ringEndPos, kRingRiseSeconds);
    const Tween fade = Tween::To(
        this, [this] { return ringInitColor.a; }, [this](float alpha) { UpdateRingAlpha(alpha); }, 0, kRingRiseSeconds);
    seqRing1 = looped(rise.Eased(Ease::Linear).OnUpdate([this] { OnUpdateRing(); }));
    seqRing2 = looped(fade.Eased(Ease::OutSine));
}

void CheckpointInstant::StopBodyRingAnimation() {
    seqRing1.Kill();
    seqRing2.Kill();
    bodyRing->setActive(false);
}

void CheckpointInstant::UpdateRingAlpha(float alpha) {
    // Built from the original tint each time, so only the alpha changes.
    bodyRingRenderer->OwnMaterial().SetColor(kRingTint, ringInitColor.WithAlpha(alpha));
}

void CheckpointInstant::OnUpdateRing() {
    // The width is 1 at the start height and would reach 0 at five times the end height. With a
    // rise from 0 to 1 it ends at (1 - 5) / (0 - 5) = 0.8, so the ring narrows by a fifth.
    const float width = InverseLerp(kRingVanishingHeight * ringEndPos.y, ringStartPos.y, bodyRing->localPosition().y);
    bodyRing->setLocalScale(ringInitScale * Vec3(width, width, 1));
}

} // namespace velk
