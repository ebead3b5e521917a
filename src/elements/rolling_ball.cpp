/*
 * Brings a ball out of its spawner in two phases. While it slides out the body is kinematic and a
 * tween sets its position; LetGo then hands it to the physics with a push. From there OnFrame
 * watches how far it has dropped, shrinks it and finally destroys it.
 */
#include "elements/rolling_ball.h"

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/fields.h"
#include "play/level_controller.h"

namespace velk {
namespace {

constexpr float kSlideLength = 1.1f; // Just clear of the spawner's mouth.
constexpr float kSlideSeconds = 0.3f;
constexpr float kNudge = 2;
constexpr float kFastestSpin = 20;

} // namespace

VELK_COMPONENT(RollingBall);

void RollingBall::Describe(Fields& fields) {
    fields.Add("speed", speed);
    fields.Add("destroyYLimit", destroyYLimit);
}

void RollingBall::OnCreate() {
    Projectile::OnCreate();
    collider = object().Get<Collider>();
    // The tween's callbacks capture this ball, so the tween has to end with the level.
    LevelController::LevelDestroyEvent.Add(this, [this](SceneObject&) { moveTween.Kill(); });
}

void RollingBall::Shot(Vec3 startPos) {
    currentPosition = startPos;
    rigidbody->setKinematic(true);
    rigidbody->setMaxAngularVelocity(kFastestSpin);
    Appear(startPos);
    Run(SlideOut(startPos + object().forward() * kSlideLength));
}

Routine RollingBall::SlideOut(Vec3 end) {
    co_await NextFrame();
    co_await EndOfFrame();
    // The tween changes only currentPosition, and OnUpdate carries each new value over to the
    // body.
    moveTween = Tween::To(this, currentPosition, end, kSlideSeconds)
                    .Eased(Ease::InSine)
                    .OnUpdate([this] { rigidbody->setPosition(currentPosition); })
                    .OnComplete([this] { LetGo(); });
}

void RollingBall::LetGo() {
    renderer->castsShadows = true;
    // This must come before the push, as a kinematic body does not respond to forces.
    rigidbody->setKinematic(false);
    rigidbody->AddForce(object().forward() * kNudge, ForceMode::VelocityChange);
}

void RollingBall::OnFrame() {
    const float drop = startPosition.y - object().position().y;
    if (drop > -destroyYLimit) object().Destroy();
    // destroyYLimit is negative, so its negation is the length of the fall: at -100 the collider
    // goes off after a drop of 75, when the shrinking starts.
    if (ShrinkNearTheEnd(drop, -destroyYLimit)) collider->setEnabled(false);
}

void RollingBall::Vanish() {
    moveTween.Kill();
    Projectile::Vanish();
}

} // namespace velk
