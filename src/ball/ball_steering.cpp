// From the drag of a finger to a push on the ball.

#include "ball/ball_behaviour.h"
#include "ball/config_params.h"
#include "ball/orbit_camera.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "ui/user_interface.h"
#include "util/shapes.h"

namespace velk {
namespace {

using Zemlorak::Utils::TouchState;

// A push along the motion is weakened by tan(speed / 15) / 40: hardly at all up to near the top speed, wholly at it.
constexpr float kTopSpeed = 23.187023f;
constexpr float kSpeedPerRadian = 15;
constexpr float kTangentAtTopSpeed = 40;

// A trembling finger must not set a resting ball off.
constexpr float kRestingSpeed = 0.2f;
constexpr float kTremblePixels = 4;
constexpr float kTrembleShareAtRest = 0.02f;
// The rest of a resting ball's direction is the camera's.
constexpr float kDragShareAtRest = 0.6f;

// Drags are laid on a plane that the camera always sees at this angle, so they steer alike on every slope.
constexpr float kDragPlaneAngle = 20;

} // namespace

void BallBehaviour::OneTouchBegin(Vec3 touchPosition) {
    if (UserInterface::touchCatched || !processTouch || autoBraking) return;
    // A first move would now take the place of the spawn that is on its way.
    if (initState && dying) return;

    fingerOnScreen = touchBegan = true;
    if (initState) FireBallFirstMove();
    initState = false;
    currentTouchPosition = currentTouchStartPosition = touchPosition;
    haveCurrentValues = true;
    havePrevValues = false;
    RecordTouch(touchPosition, TouchState::touchBegin);
}

void BallBehaviour::OneTouchMove(Vec3 touchPosition) {
    if (UserInterface::touchCatched) return DropFinger();
    if (!processTouch) return OneTouchEnd(touchPosition);
    if (!touchBegan) return;

    if (!std::exchange(havePrevValues, true)) prevTouchPosition = currentTouchStartPosition;
    currentTouchPosition = touchPosition;
    haveCurrentValues = true;
}

void BallBehaviour::OneTouchEnd(Vec3 touchPosition) {
    if (!touchBegan) return;
    touchBegan = fingerOnScreen = false;
    currentTouchPosition = touchPosition;
    haveCurrentValues = true;
    RecordTouch(touchPosition, TouchState::touchEnd);
}

void BallBehaviour::DropFinger() {
    fingerOnScreen = haveCurrentValues = touchBegan = false;
}

void BallBehaviour::RecordTouch(Vec3 position, TouchState state) {
    recordTouch = true;
    recordTouchPosition = position;
    recordTouchState = state;
}

void BallBehaviour::HandleTouch() {
    if (!std::exchange(haveCurrentValues, false)) return;
    const Vec3 from = std::exchange(prevTouchPosition, currentTouchPosition);
    if (!std::exchange(havePrevValues, true)) return;

    const Vec3 offset = (currentTouchPosition - from) * screenTouchMultiplier;
    const float strength = std::min(Length(offset), screenTouchLimit) * ConfigParams::touchSensitivity;
    const Vec3 push = Normalized(Flat(getDirectionForTouchOffset(offset))) * strength;

    // Where the ground gives no grip, a drag also spins the ball.
    const auto pushAndSpin = [&](float forcePower, float torquePower) {
        rigidbody->AddForce(push * forcePower);
        rigidbody->AddTorque(Cross(kUp, push * torquePower));
    };
    if (isAirborne)
        pushAndSpin(ConfigParams::forcePowerAir, ConfigParams::torquePowerAir);
    else if (isGrounded && isOnSlippery)
        pushAndSpin(ConfigParams::forcePowerSlippery, ConfigParams::torquePowerSlippery);
    else if (isGrounded)
        rigidbody->AddForce(GroundForce(push, Length(offset)));
}

Vec3 BallBehaviour::GroundForce(Vec3 push, float dragLength) const {
    Vec3 force = push * ConfigParams::forcePower;

    const Vec3 along = Normalized(velocity);
    const float fade = std::tan(std::min(velocityMagnitude, kTopSpeed) / kSpeedPerRadian) / kTangentAtTopSpeed;
    force -= along * std::max(Dot(force, along), 0.f) * fade;

    if (velocityMagnitude < kRestingSpeed && dragLength < kTremblePixels * screenTouchMultiplier)
        force *= velocityMagnitude + kTrembleShareAtRest;
    return force;
}

Vec3 BallBehaviour::getDirectionForTouchOffset(Vec3 offset) const {
    const OrbitCamera* rig = OrbitCamera::GetInstance();
    if (!rig) return {};
    const Camera& camera = *rig->camera;
    const Vec2 center(Screen::width / 2, Screen::height / 2);
    const Plane plane{FromEuler({rig->currentAngleVertical - kDragPlaneAngle, rig->currentAngleHorizontal, 0}) * kUp,
                      camera.ScreenPointToRay(center).At(camera.farClip)};

    const Ray ray = camera.ScreenPointToRay(center + Vec2(offset));
    const float distanceOnRay = Zemlorak::Utils::SignedDistanceAlong(ray, plane);
    Vec3 direction = ray.At(distanceOnRay) - plane.point;
    // The drag reaches over the plane's horizon.
    if (distanceOnRay < 0) {
        Log::Info("getDirectionForTouchOffset distanceOnRay < 0({:.2f}, {:.2f}, {:.2f})", offset.x, offset.y, offset.z);
        direction = -direction;
    }

    const float speed = Length(rigidbody->velocity());
    return speed < kRestingSpeed ? Lerp(rig->object().forward(), direction, speed + kDragShareAtRest) : direction;
}

} // namespace velk
