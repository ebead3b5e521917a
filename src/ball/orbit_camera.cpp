// How the camera follows. Its changes of view are in orbit_camera_views.cpp.

#include "ball/orbit_camera.h"

#include "ball/ball_behaviour.h"
#include "ball/config_params.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"
#include "play/camera_view_trigger.h"
#include "play/event_manager.h"

namespace velk {
namespace {

// The rig looks over the ball, which leaves room for the course ahead.
constexpr float kRigLift = 1;
constexpr float kLightPitch = 15;
// Limits how steep a descent the pitch takes into account.
constexpr float kSteepestDive = -60;
constexpr float kStandstill = 0.01f; // Units a second.

// The quickest that yaw and pitch follow a moving ball, and how they settle behind one that was just placed.
constexpr float kQuickestYaw = 5;
constexpr float kQuickestPitch = 2;
constexpr float kSettling = 5;
constexpr float kSlowYaw = 0.2f;
// Keeps a sharp turn of the ball from whipping the view round, whatever the factor asks for.
constexpr float kLongestYawStep = 5; // Degrees a frame.
constexpr float kYawCreep = 30;      // Degrees a second, without a factor.

constexpr float kLateralYaw = 80;
constexpr float kSlowMotion = 0.1f;

/// `camDistance` at rest, and 1.8 more at a speed of 10.
float DistanceAt(float speed) {
    const float pace = 0.02f * (speed + 4);
    // The 0.16 cancels the square at rest, where pace is 0.08 and 25 * 0.0064 = 0.16. The growth
    // is quadratic: a speed of 20 adds 5.6.
    return ConfigParams::camDistance - 0.16f + 25 * pace * pace;
}

} // namespace

VELK_COMPONENT(OrbitCamera);

OrbitCamera* OrbitCamera::GetInstance() {
    if (!Scene::FindOnce(instance, "Z Camera")) Log::Info("WTF : no instance found for OrbitCamera");
    return instance;
}

float OrbitCamera::NormalizeAngle(float angle) {
    // Turns -90 into 270. The outer `fmod` makes 0 of a full 360, should rounding produce one.
    return std::fmod(Repeat(angle, 360), 360.f);
}

float OrbitCamera::ClampAngle(float angle, float min, float max) {
    // `fmod` keeps the sign, so 370 counts as 10 and -370 as -10 before the limits apply.
    return Clamp(std::fmod(angle, 360.f), min, max);
}

float OrbitCamera::YawOf(Vec3 direction) {
    // Yaw is 0 along z and 90 along x, hence x as the first argument. A direction without a
    // horizontal part gives 0.
    return Length(Flat(direction)) == 0 ? 0 : NormalizeAngle(Degrees(std::atan2(direction.x, direction.z)));
}

void OrbitCamera::Describe(Fields& fields) {
    fields.Add("camera", camera).Required();
    fields.Add("light", light);
    fields.Add("target", target);
    fields.Add("lerpUpdate", lerpUpdate);
    fields.Handler("CustomBehaviourOnBallResetStart", this, &OrbitCamera::CustomBehaviourOnBallResetStart);
    fields.Handler("CustomBehaviourOnBallResetEnd", this, &OrbitCamera::CustomBehaviourOnBallResetEnd);
}

void OrbitCamera::OnFirstFrame() {
    if (target) targetPosition = target->position();
    ApplyTargetValues();
    // Comes after `ApplyTargetValues`, which copies the height as well.
    currentHeight = 0;
    UpdateCamera();

    // Takes any arguments, so that one handler fits events with different signatures.
    const auto followNormally = [this](auto&&...) { horizontalFollow = CameraHorizontalFollowMode::normal; };
    BallBehaviour::BallLiftOffEvent.Add(this, &OrbitCamera::OnBallLiftOff);
    BallBehaviour::BallInAirPeakedEvent.Add(this, [this] {
        if (inAirView) inAirViewAscending = false;
    });
    BallBehaviour::BallLandedEvent.Add(this, [this] {
        if (inAirView) EndAirView();
    });
    BallBehaviour::BallResetEvent.Add(this, followNormally);
    CameraViewTrigger::CameraViewTriggerEnterEvent.Add(this, &OrbitCamera::OnViewTriggerEnter);
    CameraViewTrigger::CameraViewTriggerExitEvent.Add(this, followNormally);
    EventManager::GameFreezeEvent.Add(this, [this] {
        freezed = true;
        shaking = false;
    });
    EventManager::GameUnfreezeEvent.Add(this, [this] { freezed = false; });
}

// Switching the camera off also stops the following, since `OnAfterFrame` returns early.
void OrbitCamera::Enable(bool enable) {
    camera->setEnabled(enable);
}

// Works in two stages. The aiming methods set the wanted angles, distance and factors, each
// overriding the ones before it, so their order matters; then the current values move toward these
// and give the pose.
void OrbitCamera::OnAfterFrame() {
    if (!camera->enabled() || freezed || !target) return;
    const Vec3 velocity = ReadSubject();
    // Degrees above the horizon: 0 when level, 90 straight up, and no lower than -60 on the way
    // down. It has to be read before the next line flattens the direction.
    const float climb = std::max(90 - Angle(kUp, targetDirection), kSteepestDive);
    targetDirection = Flat(targetDirection);

    lateralView ? AimLateral() : AimBehind(velocity, climb);
    if (inAirView) AimInAir(velocity, climb);
    AimCustom();

    if (lerpUpdate) Smooth();
    // The exchange stands first so that the request is used up even when smoothing is off.
    if (std::exchange(instantToTarget, false) || !lerpUpdate) ApplyTargetValues();
    UpdateCamera();
}

Vec3 OrbitCamera::ReadSubject() {
    if (customBehaviour != CustomView::none) {
        if (customTarget) {
            targetDirection = customTarget->forward();
            targetPosition = customTarget->position();
        }
        // A custom view reports no velocity, so the aiming treats its subject as standing still.
        return {};
    }
    const BallBehaviour& ball = *BallBehaviour::GetInstance();
    const bool isFixed = horizontalFollow == CameraHorizontalFollowMode::fix;
    targetDirection = isFixed ? customTargetDirection : Normalized(ball.heading);
    targetPosition = target->position();
    return ball.velocity;
}

void OrbitCamera::AimLateral() {
    angleHorizontal = YawOf(targetDirection) + kLateralYaw;
    // Measured in real time, because the scale being changed here would stretch a scaled clock.
    const bool isSlowing = Time::Real() - timeStart < timeLimit;
    // The blend is per frame: from 1, the scale goes to 0.82, then 0.676, and so on toward 0.1.
    // The way back is gentler, at 8 percent of the rest.
    Time::SetScale(isSlowing ? Lerp(Time::Scale(), kSlowMotion, 0.2f) : Lerp(Time::Scale(), 1.f, 0.08f));
}

void OrbitCamera::AimBehind(Vec3 velocity, float climb) {
    const float speed = Length(velocity);
    // A straight drop, or the hop at a wall, points nowhere: the yaw stays, and the pitch recovers afterwards.
    const bool isPlumb = Length(Flat(velocity)) < kStandstill && std::abs(climb) >= -kSteepestDive;
    // The test above must include 60 itself: `climb` is cut off at -60, so a straight fall yields
    // exactly that.
    const bool staysLevel = lockVertical || (isPlumb && speed < kStandstill);
    if (!isPlumb) angleHorizontal = YawOf(targetDirection);
    // Looks down more steeply on a descent: with a base of 20, a climb of 10 gives 10 and a drop
    // of 30 gives 50.
    angleVertical = ConfigParams::camAngleVertical - (staysLevel ? 0 : climb);
    distance = DistanceAt(speed);

    // A slow ball changes its direction at a whim, so the camera heeds it the more the faster it goes.
    const float slowestYaw = horizontalFollow == CameraHorizontalFollowMode::slow ? kSlowYaw : 0;
    // Half the squared speed: 0.5 at a speed of 1, 2 at 2, and the cap of 5 from about 3.2. At
    // rest in normal mode it is 0, which sends `SmoothYaw` to its creeping branch.
    lerpFactorAngleHorizontal = Clamp(Dot(Flat(velocity), Flat(velocity)) * 0.5f, slowestYaw, kQuickestYaw);
    // The 0.1 keeps the pitch moving when the ball is at rest; the cap is reached at a speed of
    // 1.9.
    lerpFactorAngleVertical = std::min(speed + 0.1f, kQuickestPitch);
    lerpFactorDistance = 4;
    if (speed < kStandstill && BallBehaviour::GetInstance()->initState)
        lerpFactorAngleHorizontal = lerpFactorAngleVertical = kSettling;
}

void OrbitCamera::AimInAir(Vec3 velocity, float climb) {
    // The factors below scale with this, so the view changes least around the peak, where the
    // vertical speed nears 0. The cap bounds them during a long fall.
    const float verticalSpeed = std::min(std::abs(velocity.y), 10.f);
    // With `camDistance` at 4, a speed of 10 gives 0.8 + 6 = 6.8. This replaces the distance from
    // `AimBehind`.
    distance = 0.08f * Length(velocity) + 1.5f * ConfigParams::camDistance;
    if (inAirViewAscending) {
        angleVertical = ConfigParams::camAngleVertical;
        lerpFactorDistance = 0.6f * verticalSpeed;
        lerpFactorHeight = verticalSpeed / 10;
    } else {
        // On the way down it looks for the landing.
        height = 0;
        // Follows only three quarters of the descent: at the limit of -60, a base of 20 becomes
        // 65.
        angleVertical = ConfigParams::camAngleVertical - 0.75f * climb;
        lerpFactorDistance = 0.3f * verticalSpeed;
        lerpFactorHeight = verticalSpeed / 20;
        lerpFactorAngleVertical = std::min(0.7f * verticalSpeed, kQuickestPitch);
    }
}

void OrbitCamera::AimCustom() {
    if (customBehaviour == CustomView::gateopen) {
        distance = customDistance;
        lerpFactorDistance = 6;
    } else if (customBehaviour == CustomView::ballreset) {
        angleHorizontal = customAngleHorizontal;
        angleVertical = customAngleVertical;
        distance = customDistance;
        // At full acceleration, 100 brings the yaw's share to 1 in any frame of 0.01 seconds or
        // more, leaving only the limit of 5 degrees a frame.
        lerpFactorTargetPosition = lerpFactorAngleHorizontal = lerpFactorAngleVertical = lerpFactorDistance = 100;
    }
}

void OrbitCamera::Smooth() {
    const float pace = acceleration * Time::Delta();
    SmoothYaw();
    currentAngleVertical = Lerp(currentAngleVertical, angleVertical, pace * lerpFactorAngleVertical);
    currentDistance = Lerp(currentDistance, distance, pace * lerpFactorDistance);
    currentHeight = Lerp(currentHeight, height, pace * lerpFactorHeight);
    // The position is taken over unsmoothed, so the view does not trail behind its subject.
    currentTargetPosition = targetPosition;
    // Eases the following in: from 0, it takes a second to reach full pace.
    acceleration = std::min(acceleration + Time::Delta(), 1.f);
}

void OrbitCamera::SmoothYaw() {
    // Takes the short way round: from 350 to 10 the difference is -340, so the current yaw becomes
    // -10 and turns 20 degrees instead. One full turn is enough while the two are less than 540
    // apart.
    if (const float apart = angleHorizontal - currentAngleHorizontal; std::abs(apart) > 180)
        currentAngleHorizontal += 360 * Sign(apart);

    const float gap = angleHorizontal - currentAngleHorizontal;
    if (lerpFactorAngleHorizontal > 0) {
        const float share = Clamp01(acceleration * Time::Delta() * lerpFactorAngleHorizontal);
        currentAngleHorizontal += Clamp(gap * share, -kLongestYawStep, kLongestYawStep);
    } else if (const float step = Time::Delta() * Clamp(gap, -kYawCreep, kYawCreep); std::abs(gap) > std::abs(step)) {
        // Without a factor, a gap of 60 closes by 0.6 degrees in a frame of 0.02 seconds, and gaps
        // below 30 close ever more slowly. The condition prevents overshooting in a very long
        // frame.
        currentAngleHorizontal += step;
    }
}

void OrbitCamera::UpdateCamera() {
    const Quat rotation = FromEuler({currentAngleVertical, currentAngleHorizontal, 0});
    // Lift and distance turn with the view, while `currentHeight` is added along the world's up.
    // Unrotated at a distance of 4, the camera sits at (0, 1, -4) from the target.
    const Vec3 orbit = rotation * Vec3(0, kRigLift, -currentDistance);
    object().setPose(currentTargetPosition + orbit + kUp * currentHeight, rotation);
    // The light shares the yaw but keeps its own pitch, so shading stays the same relative to the
    // view.
    if (light) light->setEuler({kLightPitch, currentAngleHorizontal, 0});
}

void OrbitCamera::ApplyTargetValues() {
    currentTargetPosition = targetPosition;
    currentAngleHorizontal = angleHorizontal;
    currentAngleVertical = angleVertical;
    currentDistance = distance;
    currentHeight = height;
}

// Sets only the current values. The wanted ones stay as they were, so the next smoothing sets out
// from here toward them.
void OrbitCamera::ApplyCustomValues() {
    currentTargetPosition = customTarget ? customTarget->position() : targetPosition;
    currentAngleHorizontal = customAngleHorizontal;
    currentAngleVertical = customAngleVertical;
    currentDistance = customDistance;
    currentHeight = customHeight;
}

void OrbitCamera::SetDefaultLerpFactors() {
    lerpFactorTargetPosition = lerpFactorAngleHorizontal = lerpFactorAngleVertical = 6;
    // Of the aiming methods, only `AimInAir` changes the height factor, whereas `AimBehind`
    // replaces the distance factor whenever it runs.
    lerpFactorDistance = lerpFactorHeight = 6;
}

Routine OrbitCamera::RenderOnce() {
    // Waits so that this frame's pose is in place before the picture is taken.
    co_await EndOfFrame();
    Log::Info("RenderOnce");
    camera->Render();
}

} // namespace velk
