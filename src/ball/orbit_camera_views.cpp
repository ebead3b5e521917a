// The camera's changes of view: for a spawn, a jump, a volume of the level, an impact.

#include "ball/ball_behaviour.h"
#include "ball/config_params.h"
#include "ball/orbit_camera.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "play/spawn_point.h"

namespace velk {
namespace {

// A spawn is first seen from further back, so that the camera glides in.
constexpr float kSpawnStepBack = 2;
// A ball that rises more slowly has only rolled off an edge.
constexpr float kSlowestJump = 1;
constexpr float kFullJump = 12;
constexpr float kDeepestDip = 5;
constexpr float kFullLateralSpeed = 18;

} // namespace

void OrbitCamera::CustomBehaviourWatchSpawnPoint() {
    ViewSpawnPoint(CustomView::watchspawnpoint);
    UpdateCamera();
}

void OrbitCamera::CustomBehaviourOnBallResetStart() {
    ViewSpawnPoint(CustomView::ballreset);
}

void OrbitCamera::CustomBehaviourOnBallResetEnd() {
    EndCustomView(CustomView::ballreset);
}

// The target values are set first and copied last by ApplyTargetValues, so the view cuts to the
// spawn point instead of easing over from the ball. It needs a spawn point in the scene, whose
// place and heading it reads.
void OrbitCamera::ViewSpawnPoint(CustomView view) {
    inAirView = false;
    customBehaviour = view;
    customTarget = SpawnPoint::GetObject();
    targetPosition = customTarget->position();
    angleHorizontal = customAngleHorizontal = YawOf(customTarget->forward());
    angleVertical = customAngleVertical = ConfigParams::camAngleVertical;
    distance = customDistance = ConfigParams::camDistance + kSpawnStepBack;
    height = 0;
    ApplyTargetValues();
}

void OrbitCamera::CustomBehaviourGateOpenStart(SceneObject& gate) {
    // The gate's forward may point to either side. With the ball at z 0 and a gate at z 10 whose
    // yaw is 180, the angle is 180, so the yaw becomes 360 and the camera looks from the ball's
    // side toward the gate.
    const bool facesTheBall = Angle(gate.position() - target->position(), gate.forward()) > 90;
    inAirView = false;
    customBehaviour = CustomView::gateopen;
    customAngleHorizontal = gate.euler().y + (facesTheBall ? 180 : 0);
    customAngleVertical = ConfigParams::camAngleVertical;
    customDistance = 6;
    acceleration = 0.3f;
    height = currentHeight = 0;
    customBallInitPos = target->position();
}

void OrbitCamera::CustomBehaviourGateOpenEnd() {
    EndCustomView(CustomView::gateopen);
}

// An end can arrive late through CallLater, so it counts only while its own view is still the
// current one and can't cut short a view that has replaced it.
void OrbitCamera::EndCustomView(CustomView view) {
    if (customBehaviour == view) CustomBehaviourEndAll(0);
}

void OrbitCamera::CustomBehaviourEndAll(float useAcceleration) {
    ResetCustomValues();
    acceleration = useAcceleration;
}

void OrbitCamera::ResetCustomValues() {
    customBehaviour = CustomView::none;
    customTarget = nullptr;
    customAngleHorizontal = customAngleVertical = customDistance = customHeight = 0;
    customTargetDirection = kForward;
    customBallInitPos = {};
}

void OrbitCamera::SetForGameStart() {
    angleHorizontal = YawOf(targetDirection);
    angleVertical = ConfigParams::camAngleVertical;
    distance = 1.5f;
    height = 0;
    ApplyTargetValues();
    CustomBehaviourEndAll(0);
}

// Zero without a target or a body, which leaves the air and lateral views at their plain distance
// and height.
Vec3 OrbitCamera::TargetVelocity() const {
    const RigidBody* body = target ? target->Get<RigidBody>() : nullptr;
    return body ? body->velocity() : Vec3();
}

void OrbitCamera::OnBallLiftOff() {
    if (BallBehaviour::GetInstance()->velocity.y > kSlowestJump) SwitchToAirView();
}

void OrbitCamera::SwitchToAirView() {
    if (lateralView || inAirView) return;
    // The height falls by 1.5 for each unit of rising speed and stops at -5: a rise of 2 gives -3,
    // while one of 4 would give -6 and gets -5. A falling ball gets 0. The distance grows with the
    // square, so slowly for small hops.
    const float jump = Clamp(TargetVelocity().y / kFullJump, -1, 1);
    distance = ConfigParams::camDistance * (1 + 25 * jump * jump);
    angleVertical = ConfigParams::camAngleVertical;
    lerpFactorHeight = 1;
    height = Clamp(-18 * jump, -kDeepestDip, 0);
    inAirView = inAirViewAscending = true;
}

void OrbitCamera::EndAirView() {
    inAirView = false;
    height = 0;
    lerpFactorHeight = 1;
}

void OrbitCamera::SwitchToLateralView() {
    // At speed 9 the pace is 0.5: the camera goes 3 further back and 1.5 lower, and the slow
    // motion lasts 1.5 seconds.
    const float pace = std::min(Length(TargetVelocity()) / kFullLateralSpeed, 1.f);
    angleVertical = ConfigParams::camAngleVertical;
    distance = ConfigParams::camDistance + 6 * pace;
    height = -3 * pace;
    lerpFactorDistance = 18;
    lerpFactorHeight = 6;
    lerpFactorAngleHorizontal = -1;
    acceleration = 0;
    // Real time, since game time runs slow during this view.
    timeStart = Time::Real();
    timeLimit = 3 * pace;
    lateralView = true;
}

void OrbitCamera::EndLateralView() {
    lateralView = false;
    height = 0;
}

void OrbitCamera::OnViewTriggerEnter(CameraHorizontalFollowMode viewType, SceneObject& trigger) {
    horizontalFollow = viewType;
    if (viewType != CameraHorizontalFollowMode::fix || !target) return;
    // It looks the way that the ball is going through the volume.
    const bool entersFromBehind = Angle(trigger.forward(), target->position() - trigger.position()) >= 90;
    // With the ball at z -2 of a volume that faces +z the angle is 180 and the volume's forward is
    // taken; from z 2 it is 0 and the forward is reversed.
    customTargetDirection = entersFromBehind ? trigger.forward() : -trigger.forward();
}

void OrbitCamera::Shake(float shakeDuration, float shakeMagnitude) {
    if (!shaking) Run(ShakeCO(shakeDuration, shakeMagnitude));
}

Routine OrbitCamera::ShakeCO(float shakeDuration, float shakeMagnitude) {
    shaking = true;
    // Taking off ends the shake early, and so does clearing `shaking`. A duration of 0 never
    // enters the loop, so the fade doesn't divide by it.
    for (float elapsed = 0; elapsed < shakeDuration && shaking && !BallBehaviour::GetInstance()->isAirborne;) {
        elapsed += Time::Delta();
        // In a shake of 2 seconds this is 0 until 1.5, 0.5 at 1.75 and 1 at the end.
        const float fadeOfLastQuarter = Clamp01(elapsed / shakeDuration * 4 - 3);
        const Vec3 jolt{shakeNoise.Range(-1.f, 1.f), shakeNoise.Range(-1.f, 1.f), 0};
        camera->object().setLocalPosition(jolt * shakeMagnitude * (1 - fadeOfLastQuarter));
        co_await NextFrame();
    }
    shaking = false;
    camera->object().setLocalPosition({});
}

} // namespace velk
