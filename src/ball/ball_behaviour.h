#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/core/layer_mask.h"
#include "platform/physics/contact.h"
#include "platform/scene/component.h"
#include "platform/scene/tween.h"
#include "util/touch_state.h"

namespace velk {

class RigidBody;
class SphereCollider;

/// The player's ball, on the object "TheBall": a sphere that a drag of one finger pushes. It lives for the whole run,
/// and is parked out of sight between levels. BallWhirl is what the player sees of it.
class BallBehaviour : public Component, public ContactListener {
public:
    using BallEventHandler = Event<>;

    /// It is about to be put on the spawn point.
    static inline BallEventHandler BallResetEvent;
    static inline BallEventHandler BallResumedEvent;
    /// The first touch since it was placed.
    static inline BallEventHandler BallFirstMoveEvent;
    /// It has fallen too far.
    static inline BallEventHandler BallWillDieEvent;
    static inline BallEventHandler BallLiftOffEvent, BallInAirPeakedEvent, BallLandedEvent;

    static void FireBallReset() { BallResetEvent.Raise(); }
    static void FireBallResumed() { BallResumedEvent.Raise(); }
    static void FireBallFirstMove() { BallFirstMoveEvent.Raise(); }
    static void FireBallWillDie() { BallWillDieEvent.Raise(); }
    static void FireBallLiftOff() { BallLiftOffEvent.Raise(); }
    static void FireBallInAirPeaked() { BallInAirPeakedEvent.Raise(); }
    static void FireBallLanded() { BallLandedEvent.Raise(); }

    static BallBehaviour* GetInstance();
    /// Whether that is the ball's object.
    static bool IsBall(const SceneObject& object);

    /// Holds it where it is, deaf to touches, even if a reset was about to let it go.
    void StopMovement();
    /// Lets it go, from rest.
    void ResumeMovement();
    /// Puts it on the spawn point, and lets it go after so much game time.
    void Reset(float resumeDelay);
    void SetToSpawnPoint();
    /// Parks it far away, and ends its glide or its bobbing over a gate.
    void SetToNeutralPosition();
    /// Brings it to a halt over the next few steps.
    void AutoBrake();
    /// Takes all its motion away at once.
    void Freeze();

    /// Drives it from outside, until ResumeMovement.
    void SetManualData(Vec3 position, Quat rotation, Vec3 velocity, Vec3 angularVelocity);

    struct RecordData {
        Vec3 position;
        Quat rotation;
        Vec3 velocity, angularVelocity;
        bool recordTouch; ///< Whether a touch began or ended since the last call.
        Vec3 recordTouchPosition;
        Zemlorak::Utils::TouchState recordTouchState;
    };
    RecordData GetRecordData();

    Vec3 GetRigidbodyPosition() const;
    void SetRigidbodyPosition(Vec3 position);
    void LevelEndAnimationFinished();
    void KillLevelEndTween();

    // Steering. Touches only leave positions behind, which the next physics step turns into a push.

    void OneTouchBegin(Vec3 touchPosition);
    void OneTouchMove(Vec3 touchPosition);
    void OneTouchEnd(Vec3 touchPosition);
    /// Where in the world a drag of so many pixels points. Only the direction of its x and z has a meaning.
    Vec3 getDirectionForTouchOffset(Vec3 offset) const;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnStep() override;
    void OnFrame() override;
    void OnContactBegin(const Contact& contact) override;
    void OnContactEnd(const Contact& contact) override;

    LayerMask obstaclesLayers, terrainLayers; ///< Both count as ground.
    LayerMask noVerticalCameraLayers;         ///< While it touches these, the camera keeps its pitch.
    LayerMask soundRollFloorLayers, soundRollPipeLayers;

    Ref<RigidBody> rigidbody;
    bool isActive = true;      ///< It takes its physics step.
    bool processTouch = false; ///< Touches steer it.
    bool initState = true;     ///< No touch has begun since it was placed.
    bool dying = false;
    bool isGrounded = false;
    bool isOnSlippery = false;
    bool isAirborne = false; ///< Without ground for more than `airborneFrameLimit` steps.
    int airborneFrameLimit = 5;

    Vec3 heading = kForward; ///< The last direction of travel; not of length 1.
    /// As read in the last physics step.
    Vec3 velocity, angularVelocity;
    float velocityMagnitude = 0, angularVelocityMagnitude = 0;

    float screenTouchMultiplier = 1;
    float screenTouchLimit = 1000; ///< The longest scaled drag that counts in one step.

private:
    void StoreVelocities(Vec3 linear, Vec3 angular);
    void OnGameFreeze();
    void OnLevelEndEnter(SceneObject& levelEnd);

    void UpdateGroundState();
    void UpdateAirState();
    void UpdateHeading();
    void ApplyAutoBrake();
    void CheckFall();
    void MeasureFrameRate();

    void ShowImpact(const Contact& contact);
    void UpdateCameraLock() const;
    void UpdateRollingSoundTargets();

    void HandleTouch();
    void DropFinger();
    void RecordTouch(Vec3 position, Zemlorak::Utils::TouchState state);
    Vec3 GroundForce(Vec3 push, float dragLength) const;

    static inline Ref<BallBehaviour> instance;

    Ref<SphereCollider> theCollider;
    std::vector<Ref<Collider>> currentContacts;
    std::vector<Ref<SceneObject>> noVerticalContacts;

    int inAir = 0;             ///< Steps in a row without ground.
    int airborneDirection = 0; ///< 1 while rising or level, -1 while falling.
    Vec3 previousPosition;
    bool freeFallStarted = false;
    float freeFallStartY = -9999;

    float soundRollVolume = 0, soundRollPitch = 1; ///< What the rolling sound moves toward.

    static constexpr float fpsUpdateInterval = 0.5f;
    float fps = 60, fpsAccum = 0, fpsTimeleft = fpsUpdateInterval;
    int fpsFrames = 0;

    bool fingerOnScreen = false, touchBegan = false, haveCurrentValues = false, havePrevValues = false;
    Vec3 currentTouchStartPosition, currentTouchPosition, prevTouchPosition;
    bool recordTouch = false;
    Vec3 recordTouchPosition;
    Zemlorak::Utils::TouchState recordTouchState = Zemlorak::Utils::TouchState::touchNone;

    bool autoBraking = false;
    float autoBrakeLerp = 0, autoBrakeSpeedTarget = 0;

    Tween levelEndGlide; ///< Onto the gate.
    Tween levelEndTween; ///< The bobbing over it.
};

} // namespace velk
