#pragma once

#include <optional>

#include "drive/forecast.h"
#include "drive/route.h"

namespace velk {

/// The ball, as far as the autopilot knows.
struct BallState {
    Vec3 position, velocity;
    bool isGrounded = true;
};

/// Keeps track of how far the ball has come along a route, and tells how it should be moving.
class Navigator {
public:
    /// The route is in the world's space. `lateness` is how long it takes to act on what is seen.
    Navigator(Route route, float lateness);

    /// Takes the route up where the ball now is: after a respawn, or a fall onto an earlier stretch.
    void Resume(Vec3 position, bool fromTheStart);
    /// To be called before every frame.
    void Follow(const BallState& ball, SceneObject& level);

    /// Both are horizontal.
    Vec3 VelocityOnGround(const BallState& ball) const;
    Vec3 VelocityInAir(const BallState& ball) const;
    /// How long until the ball comes down where the route wants it to, if it does.
    std::optional<float> TimeToLanding(const BallState& ball) const;

    const Waypoint& target() const { return route[next]; }
    int progress() const { return static_cast<int>(next); }
    bool isWaiting() const { return heldSince.has_value(); }

private:
    /// What the ground between a waypoint and the one before allows.
    struct Leg {
        float braking, cornering;
        bool isIcy;
    };

    void SurveyLegs();
    bool IsStop(std::size_t index) const;
    bool Holds(std::size_t index) const { return index > released && IsStop(index); }
    float CornerSpeed(std::size_t index) const;
    float SpeedAt(std::size_t index) const;
    float SpeedBefore(std::size_t index, float distance) const;
    float Remaining(Vec3 position) const;
    Vec3 PointAhead(Vec3 position, float distance) const;
    const Waypoint* NextLanding() const;

    bool HasPassed(const BallState& ball) const;
    void Advance(Vec3 from);
    bool HasReachedStop(const BallState& ball);
    void ConsiderLeavingStop(const BallState& ball);
    bool IsWaySafe(const BallState& ball, std::size_t stop) const;

    Route route;
    std::vector<Leg> legs;
    Forecast forecast;
    float lateness;

    std::size_t next = 1, furthest = 1;
    Vec3 legStart;
    std::size_t released = 0;        ///< The stops up to this waypoint no longer hold the ball.
    std::optional<double> heldSince; ///< It has reached the stop that it is heading for.
    std::optional<double> releaseAt;
    Ref<RigidBody> carrier; ///< The platform that it rides, or rode last.
    bool hasFlown = false, hasTouchedDown = false;
    float lastClimb = 0;
    double lastLook = 0;
};

} // namespace velk
