#pragma once

#include "ball/camera_follow_mode.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/scene/component.h"

namespace velk {

class Camera;

/// The rig of the game's camera, on the object "Z Camera". Each frame it derives a place on an orbit from the ball's
/// heading and speed, and eases toward it. The camera itself is a child, which a shake moves.
class OrbitCamera : public Component {
public:
    /// Skips the easing, once.
    static inline bool instantToTarget = false;

    static OrbitCamera* GetInstance();
    /// Into [0, 360).
    static float NormalizeAngle(float angle);
    static float ClampAngle(float angle, float min, float max);

    /// While the camera is off, the rig stands still.
    void Enable(bool enable);
    /// Does nothing while another shake runs.
    void Shake(float shakeDuration, float shakeMagnitude);

    // Views of something other than the ball.

    void CustomBehaviourWatchSpawnPoint();
    void CustomBehaviourGateOpenStart(SceneObject& gate);
    void CustomBehaviourGateOpenEnd();
    void CustomBehaviourOnBallResetStart();
    void CustomBehaviourOnBallResetEnd();
    void CustomBehaviourOnBallResetStartDelayed(float delay) { CallLater("CustomBehaviourOnBallResetStart", delay); }
    void CustomBehaviourOnBallResetEndDelayed(float delay) { CallLater("CustomBehaviourOnBallResetEnd", delay); }
    void CustomBehaviourEndAll(float useAcceleration);
    void ResetCustomValues();

    // Views of the ball.

    /// Falls back and below, for a jump.
    void SwitchToAirView();
    void EndAirView();
    /// From the side, in slow motion.
    void SwitchToLateralView();
    void EndLateralView();
    /// Close behind, looking along `targetDirection`.
    void SetForGameStart();

    // These set the current values.
    void ApplyTargetValues();
    void ApplyCustomValues();
    void SetDefaultLerpFactors();
    /// Places the rig and the light by the current values.
    void UpdateCamera();
    /// Renders the camera at the end of the frame.
    Routine RenderOnce();

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnAfterFrame() override;

    Ref<Camera> camera;
    Ref<SceneObject> light; ///< Turns with the yaw.
    Ref<SceneObject> target;

    // Where it wants to be: the orbit's centre, the yaw and pitch in degrees, and how far back and up.
    Vec3 targetPosition;
    float angleHorizontal = 0, angleVertical = 25, distance = 50, height = 1;
    // Where it is.
    Vec3 currentTargetPosition;
    float currentAngleHorizontal = 0, currentAngleVertical = 0, currentDistance = 0, currentHeight = 0;

    bool lerpUpdate = true;
    // The share of each gap that is closed in a second.
    float lerpFactorTargetPosition = 6, lerpFactorAngleHorizontal = 6, lerpFactorAngleVertical = 6;
    float lerpFactorDistance = 6, lerpFactorHeight = 1;
    float acceleration = 1; ///< Scales all of them, and grows back to 1 within a second.

    bool lateralView = false;
    bool inAirView = false, inAirViewAscending = true;
    bool lockVertical = false; ///< The pitch ignores the ball's climb.
    bool freezed = false;
    bool shaking = false;
    CameraHorizontalFollowMode horizontalFollow = CameraHorizontalFollowMode::normal;
    Vec3 targetDirection = kForward;

private:
    enum class CustomView { none, watchspawnpoint, ballreset, gateopen };

    /// The yaw of a direction, from 0 to 360.
    static float YawOf(Vec3 direction);

    /// Takes position and direction from what it watches, and returns that thing's velocity.
    Vec3 ReadSubject();
    void AimLateral();
    void AimBehind(Vec3 velocity, float climb);
    void AimInAir(Vec3 velocity, float climb);
    void AimCustom();
    void Smooth();
    void SmoothYaw();

    void ViewSpawnPoint(CustomView view);
    void EndCustomView(CustomView view);
    Vec3 TargetVelocity() const;
    Routine ShakeCO(float shakeDuration, float shakeMagnitude);
    void OnBallLiftOff();
    void OnViewTriggerEnter(CameraHorizontalFollowMode viewType, SceneObject& trigger);

    static inline Ref<OrbitCamera> instance;

    double timeStart = 0; ///< When the lateral view began, in real time.
    float timeLimit = 0;  ///< How long its slow motion lasts.

    CustomView customBehaviour = CustomView::none;
    Ref<SceneObject> customTarget;
    Vec3 customTargetDirection = kForward;
    float customAngleHorizontal = 0, customAngleVertical = 0, customDistance = 0, customHeight = 0;
    Vec3 customBallInitPos;

    Random shakeNoise;
};

} // namespace velk
