// The ball's life and its physics step. Its contacts are in ball_contacts.cpp, its steering in ball_steering.cpp.

#include "ball/ball_behaviour.h"

#include "ball/audio.h"
#include "ball/config_params.h"
#include "ball/rolling_sound.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"
#include "play/event_manager.h"
#include "play/game.h"
#include "play/level_end.h"
#include "play/spawn_point.h"
#include "util/touch_screen.h"

namespace velk {
namespace {

// Far enough from any spawn or gate that the parked ball stays out of view.
const Vec3 kNeutralPosition{10000};
// Lets it roll without slipping at any speed that steering can reach.
constexpr float kMaxAngularVelocity = 53;
constexpr float kAngularDragPerDrag = 3;
// Ground counts from a little way off, so that a skip over an edge is not a jump.
constexpr float kGroundReach = 1.05f;
// Speed presses it to the ground, so that it follows a crest and keeps its grip.
constexpr float kDownForcePerSpeed = 2;
// Acceleration rather than force, so mass does not matter: speed 4 gives 8, and from 10 upward it
// stays at 20.
constexpr float kSpeedOfFullDownForce = 10;

// A faster ball may fall further before it counts as lost, so that long jumps stay survivable.
constexpr float kFatalDropAtRest = 17;
constexpr float kFatalDropAtSpeed = 25;
// Horizontal speed alone counts here: at 9, half of 18, the limit lies halfway between 17 and 25,
// at 21.
constexpr float kSpeedOfLongestDrop = 18;
constexpr float kOutOfSightDrop = 100;

const Vec3 kHoverOverGate{0, 0.75f, 0};
constexpr float kGlideSeconds = 0.4f;
const Vec3 kBob{0, -0.1f, 0};
constexpr float kBobSeconds = 1;
constexpr int kBobs = 100;

} // namespace

VELK_COMPONENT(BallBehaviour);

BallBehaviour* BallBehaviour::GetInstance() {
    return Scene::FindOnce(instance, "TheBall");
}

// GetInstance goes first because it fills `instance`, which the second half dereferences. Without
// a ball the answer is false.
bool BallBehaviour::IsBall(const SceneObject& object) {
    return GetInstance() && &instance->object() == &object;
}

void BallBehaviour::Describe(Fields& fields) {
    fields.Add("obstaclesLayers", obstaclesLayers);
    fields.Add("terrainLayers", terrainLayers);
    fields.Add("noVerticalCameraLayers", noVerticalCameraLayers);
    fields.Add("soundRollFloorLayers", soundRollFloorLayers);
    fields.Add("soundRollPipeLayers", soundRollPipeLayers);
    // Reset and StopMovement name this handler by its string, so the three spellings must stay the
    // same.
    fields.Handler("ResumeMovement", this, &BallBehaviour::ResumeMovement);
}

// Kinematic from the start, so gravity cannot take the ball before ResumeMovement lets it go.
void BallBehaviour::OnCreate() {
    rigidbody = object().Get<RigidBody>();
    rigidbody->setKinematic(true);
}

void BallBehaviour::OnFirstFrame() {
    Audio::followTarget = object();
    theCollider = object().Get<SphereCollider>();
    rigidbody->setMaxAngularVelocity(kMaxAngularVelocity);
    screenTouchMultiplier = Zemlorak::Utils::GetScreenTouchMultiplier();

    EventManager::OneTouchBeginEvent.Add(this, &BallBehaviour::OneTouchBegin);
    EventManager::OneTouchMoveEvent.Add(this, &BallBehaviour::OneTouchMove);
    EventManager::OneTouchEndEvent.Add(this, &BallBehaviour::OneTouchEnd);
    EventManager::GameFreezeEvent.Add(this, &BallBehaviour::OnGameFreeze);
    EventManager::GameUnfreezeEvent.Add(this, [this] { processTouch = true; });
    LevelEnd::LevelEndEnterEvent.Add(this, &BallBehaviour::OnLevelEndEnter);
}

// A finger that is still down is not dropped here. Its next move finds `processTouch` false, and
// OneTouchMove then ends the touch.
void BallBehaviour::OnGameFreeze() {
    processTouch = false;
    Audio::StopRollingSound();
}

// Stopping and placing.

void BallBehaviour::StopMovement() {
    CancelCalls("ResumeMovement");
    isActive = processTouch = false;
    rigidbody->setKinematic(true);
    // OnStep returns early while the ball is inactive, so nothing there would replace the old
    // velocities, which BallWhirl also reads.
    StoreVelocities({}, {});
    soundRollVolume = 0;
}

void BallBehaviour::ResumeMovement() {
    isActive = true;
    // It can fall due in the very frame in which the game is paused.
    processTouch = Time::Scale() > 0;
    // A drag that began before the release must not push the ball; the finger has to touch down
    // anew.
    touchBegan = havePrevValues = haveCurrentValues = false;
    rigidbody->setKinematic(false);
    rigidbody->setVelocity({});
    rigidbody->setAngularVelocity({});
    FireBallResumed();
}

// The order matters. The tweens go first, since they would keep moving the ball, and StopMovement
// must come before CallLater, because it cancels any pending ResumeMovement. The contact lists are
// emptied by hand, so that what the ball touched at its old place does not count at the spawn
// point.
void BallBehaviour::Reset(float resumeDelay) {
    KillLevelEndTween();
    FireBallReset();
    StopMovement();
    freeFallStarted = dying = false;
    initState = true;
    currentContacts.clear();
    noVerticalContacts.clear();
    SetToSpawnPoint();
    CallLater("ResumeMovement", resumeDelay);
}

void BallBehaviour::SetToSpawnPoint() {
    const SceneObject* spawnPoint = SpawnPoint::GetObject();
    if (!spawnPoint) Log::Info("nu ar trebui sa ajunga aici ... lasat cazul pentru debug ... whatever");
    // Without a spawn point the ball still gets a defined place, one unit above the origin, and
    // looks along `kForward`.
    rigidbody->setPosition(spawnPoint ? spawnPoint->position() : kUp);
    heading = spawnPoint ? spawnPoint->forward() : kForward;
}

void BallBehaviour::SetToNeutralPosition() {
    KillLevelEndTween();
    rigidbody->setPosition(kNeutralPosition);
    heading = kForward;
}

// The body ends up dynamic, even if it was kinematic before. The stored velocities are not changed
// here; OnStep reads them again.
void BallBehaviour::Freeze() {
    rigidbody->setVelocity({});
    rigidbody->setAngularVelocity({});
    rigidbody->setKinematic(true);
    rigidbody->setKinematic(false);
}

// Each step halves the sideways speed until the whole speed is under 0.1. With no other force, 10
// becomes 5, 2.5 and so on, and 0.08 after seven steps. The finger is dropped and OneTouchBegin
// refuses new touches meanwhile, so steering cannot work against the brake.
void BallBehaviour::AutoBrake() {
    autoBraking = true;
    autoBrakeLerp = 0.5f;
    autoBrakeSpeedTarget = 0.1f;
    DropFinger();
}

// Vector and length are set together, so that the magnitudes cannot disagree with the vectors.
void BallBehaviour::StoreVelocities(Vec3 linear, Vec3 angular) {
    velocity = linear;
    angularVelocity = angular;
    velocityMagnitude = Length(linear);
    angularVelocityMagnitude = Length(angular);
}

// Being driven, by a replay or onto the gate.

void BallBehaviour::SetManualData(Vec3 position, Quat rotation, Vec3 linear, Vec3 angular) {
    // Staying active lets OnStep update ground, sound, air state and heading from the values given
    // here. Being kinematic makes it return before it reads the body's velocity or applies forces.
    isActive = true;
    rigidbody->setKinematic(true);
    rigidbody->MovePosition(position);
    rigidbody->MoveRotation(rotation);
    StoreVelocities(linear, angular);
}

BallBehaviour::RecordData BallBehaviour::GetRecordData() {
    // Reading clears the flag, so a touch is reported once. If a touch begins and ends between two
    // calls, the end is the one that is kept.
    const bool touched = std::exchange(recordTouch, false);
    return {rigidbody->position(), rigidbody->rotation(), velocity, angularVelocity, touched,
            recordTouchPosition,   recordTouchState};
}

Vec3 BallBehaviour::GetRigidbodyPosition() const {
    return rigidbody->position();
}

void BallBehaviour::SetRigidbodyPosition(Vec3 position) {
    SetManualData(position, rigidbody->rotation(), velocity, angularVelocity);
}

// StopMovement has zeroed the stored velocities, and SetRigidbodyPosition passes them on
// unchanged, so the ball glides without rolling. Both tweens are set up at once; the bobbing waits
// out the 0.4 seconds of the glide. The game finishes when the glide completes, while the bobbing
// goes on.
void BallBehaviour::OnLevelEndEnter(SceneObject& levelEnd) {
    StopMovement();
    KillLevelEndTween();
    const auto moveTo = [this](Vec3 position, float seconds) {
        return Tween::To(
            this, [this] { return GetRigidbodyPosition(); }, [this](Vec3 at) { SetRigidbodyPosition(at); }, position,
            seconds);
    };
    const Vec3 hover = levelEnd.position() + kHoverOverGate;
    levelEndGlide =
        moveTo(hover, kGlideSeconds).Eased(Ease::OutCubic).OnComplete([this] { LevelEndAnimationFinished(); });
    levelEndTween = moveTo(hover + kBob, kBobSeconds)
                        .Delayed(kGlideSeconds)
                        .Eased(Ease::InOutSine)
                        .Looped(kBobs, Tween::Loop::Yoyo);
}

void BallBehaviour::LevelEndAnimationFinished() {
    Game::FireGameFinishEvent();
}

// A tween left running would call SetManualData again, and so make a ball that has been released
// kinematic.
void BallBehaviour::KillLevelEndTween() {
    levelEndGlide.Kill();
    levelEndTween.Kill();
}

// The physics step.

void BallBehaviour::OnStep() {
    // Ground comes first, because the sound and the air state depend on it. These four updates
    // also serve a driven ball; the rest is for one that physics moves.
    if (!isActive) return;
    UpdateGroundState();
    UpdateRollingSoundTargets();
    UpdateAirState();
    UpdateHeading();
    if (rigidbody->isKinematic()) return;

    // Copied in each step, so a change in ConfigParams takes effect without a reset.
    rigidbody->setMass(ConfigParams::ballMass);
    rigidbody->setDrag(ConfigParams::ballDrag);
    rigidbody->setAngularDrag(kAngularDragPerDrag * ConfigParams::ballDrag);
    StoreVelocities(rigidbody->velocity(), rigidbody->angularVelocity());
    // Braking precedes HandleTouch, because it stores the slowed velocity, which GroundForce then
    // reads.
    if (autoBraking) ApplyAutoBrake();
    HandleTouch();
    if (isGrounded) {
        const float downForce = std::min(velocityMagnitude, kSpeedOfFullDownForce) * kDownForcePerSpeed;
        rigidbody->AddForce(-kUp * downForce, ForceMode::Acceleration);
    }
}

void BallBehaviour::UpdateGroundState() {
    const LayerMask ground{obstaclesLayers.bits | terrainLayers.bits};
    // The check has no direction: a wall on one of these layers counts as ground just as a floor
    // does.
    isGrounded = Physics::CheckSphere(rigidbody->position(), theCollider->radius() * kGroundReach, ground);
    // Destroyed colliders can linger in the list as null, so they are passed over.
    isOnSlippery = std::ranges::any_of(
        currentContacts, [](const Collider* touched) { return touched && touched->object().tag() == "slippery"; });
}

void BallBehaviour::UpdateAirState() {
    const Vec3 position = rigidbody->position();
    // Measured on the ground too. Otherwise the first step in the air would compare with a height
    // from long before.
    const float rise = position.y - std::exchange(previousPosition, position).y;
    if (isGrounded) {
        // A landing is announced just for a lift-off that was announced, so short hops raise
        // neither event.
        if (isAirborne) FireBallLanded();
        inAir = 0;
        isAirborne = false;
        return;
    }
    // With a limit of 5, the sixth step in a row without ground is the lift-off.
    if (++inAir <= airborneFrameLimit) return;

    if (!isAirborne) {
        FireBallLiftOff();
        airborneDirection = 1;
        isAirborne = true;
    }
    // Lift-off sets the direction to 1, so a ball that rolls off an edge and is already falling
    // peaks in that same step. After that the event needs a new rise first.
    if (airborneDirection >= 0 && rise < 0) FireBallInAirPeaked();
    airborneDirection = rise < 0 ? -1 : 1;
}

void BallBehaviour::UpdateHeading() {
    // Until the first touch only sideways motion counts, so that settling on the spawn point does not turn the camera.
    const bool isMoving = initState ? Length(Flat(velocity)) > 0.01f : velocityMagnitude > 0.001f;
    // A ball at rest keeps its last heading, so those who read it still have a direction.
    if (isMoving) heading = velocity;
}

void BallBehaviour::ApplyAutoBrake() {
    rigidbody->setVelocity(Lerp(velocity, Vec3(0, velocity.y, 0), autoBrakeLerp));
    rigidbody->setAngularVelocity(Lerp(angularVelocity, Vec3(), autoBrakeLerp));
    StoreVelocities(rigidbody->velocity(), rigidbody->angularVelocity());
    // The magnitude includes vertical speed, which the brake leaves alone, so a falling ball goes
    // on braking.
    autoBraking = velocityMagnitude >= autoBrakeSpeedTarget;
}

// The frame.

void BallBehaviour::OnFrame() {
    // Placed before the pause check, so that the easing also runs while the game is paused.
    EaseRollingSound(soundRollVolume, soundRollPitch);
    if (Game::gameState == GameState::Paused) return;
    CheckFall();
    MeasureFrameRate();
}

void BallBehaviour::CheckFall() {
    const float height = object().position().y;
    // The start is the height at the first airborne frame, not the peak. A resting-speed fall from
    // 10 is fatal below -7, even if the ball first rose to 14.
    if (isAirborne && !freeFallStarted) freeFallStartY = height;
    freeFallStarted = isAirborne;
    if (!isAirborne) return;

    const float drop = freeFallStartY - height;
    if (dying) {
        // StopMovement clears `isActive`, which keeps this from repeating in every later frame.
        if (drop > kOutOfSightDrop && isActive) StopMovement();
        return;
    }
    const float fatalDrop = Lerp(kFatalDropAtRest, kFatalDropAtSpeed, Length(Flat(velocity)) / kSpeedOfLongestDrop);
    // A driven ball cannot die. Once set, `dying` outlasts a landing and is cleared by Reset, so
    // the event comes once for each placing.
    dying = drop > fatalDrop && !rigidbody->isKinematic();
    if (dying) FireBallWillDie();
}

void BallBehaviour::MeasureFrameRate() {
    // Without this a frame of no length would divide by zero.
    if (Time::RealDelta() <= 0) return;
    fpsTimeleft -= Time::Delta();
    fpsAccum += 1 / Time::RealDelta();
    ++fpsFrames;
    if (fpsTimeleft > 0) return;

    // This averages the rates of the frames: 10 and 40 milliseconds give (100 + 25) / 2 = 62.5,
    // not 40.
    fps = std::exchange(fpsAccum, 0) / std::exchange(fpsFrames, 0);
    fpsTimeleft = fpsUpdateInterval;
    screenTouchLimit = Zemlorak::Utils::GetScreenTouchLimit(true, fps);
}

} // namespace velk
