#include "drive/autopilot.h"

#include "ball/ball_behaviour.h"
#include "ball/orbit_camera.h"
#include "drive/ground.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "play/game.h"

namespace velk {
namespace {

constexpr float kSloppyLateness = 0.1f, kSloppyLength = 0.1f, kSloppyDegrees = 5;

// What a stroke of one screen height adds to the ball's speed; on ice it mostly adds to the speed of its surface.
constexpr float kGainOnGround = 11.25f, kGainInAir = 1.8f, kGainOnIce = 1.125f, kSpinGainOnIce = 33.75f;
// How much a ball on ice that spins too fast or too slowly counts, beside one that slides so. Spin matters where the
// ice ends, because there it grips.
constexpr float kSpinWeight = 0.03f, kSpinWeightNearTheEdge = 0.2f;
// The game reads a stroke as if the camera looked at the ground from this angle.
constexpr float kStrokePitch = 20;
// From the thumb's move to the physics step that feels it.
constexpr double kInputLag = 0.03;
constexpr float kSmallestStroke = 0.015f;

Route Placed(Route route, const SceneObject& level) {
    for (Waypoint& waypoint : route) waypoint.point = level.PointToWorld(waypoint.point);
    return route;
}

bool StaysOnIce(const BallState& ball, float seconds) {
    const auto ahead = GroundUnder(ball.position + ball.velocity * seconds + kUp, 3);
    return !ahead || ahead->collider->object().tag() == "slippery";
}

} // namespace

Autopilot::Autopilot(const Route& route, SceneObject& level, Options options)
    : level(level),
      options(options),
      lateness(options.sloppy ? kSloppyLateness : 0),
      navigator(Placed(route, level), lateness),
      thumb(options.frameLength),
      random(options.seed),
      lastProgressAt(Time::Now()) {}

void Autopilot::Steer() {
    const BallBehaviour& ball = *BallBehaviour::GetInstance();
    const bool isPlaced = Game::gameState == GameState::ReadyToStart || Game::gameState == GameState::ReadyToContinue;
    if (!ball.processTouch || ball.dying || (!isPlaced && Game::gameState != GameState::Playing)) {
        wasUnderWay = false;
        return thumb.Lift();
    }
    if (!std::exchange(wasUnderWay, true) && isPlaced) {
        sights.clear();
        navigator.Resume(ball.rigidbody->position(), Game::gameState == GameState::ReadyToStart);
        lastProgressAt = Time::Now();
    }

    Look();
    const BallState estimate = Estimate();
    navigator.Follow(estimate, *level);
    if (std::exchange(lastProgress, navigator.progress()) != navigator.progress() || navigator.isWaiting())
        lastProgressAt = Time::Now();

    if (thumb.isReady()) Stroke(Decide(estimate), isPlaced);
    pushes.push_back({Time::Now(), pushPerHeight * Length(thumb.Advance())});
}

bool Autopilot::isStuck() const {
    constexpr double kPatience = 15;
    return Time::Now() - lastProgressAt > kPatience;
}

std::string Autopilot::intent() const {
    const Waypoint& target = navigator.target();
    return (navigator.isWaiting() ? "waiting on " : target.isLanding ? "jumping for " : "heading for ") + target.piece;
}

void Autopilot::Look() {
    const BallBehaviour& ball = *BallBehaviour::GetInstance();
    const OrbitCamera& camera = *OrbitCamera::GetInstance();
    const RigidBody& body = *ball.rigidbody;
    sights.push_back({Time::Now(),
                      {body.position(), body.velocity(), ball.isGrounded},
                      body.angularVelocity(),
                      ball.isAirborne,
                      ball.isOnSlippery,
                      camera.currentAngleHorizontal,
                      camera.currentAngleVertical});
    while (sights.size() > 1 && sights[1].time <= Time::Now() - lateness + 1e-4) {
        cameraTurnRate = DeltaAngle(sights[0].cameraYaw, sights[1].cameraYaw) / options.frameLength;
        sights.pop_front();
    }
    while (!pushes.empty() && pushes.front().time < sights.front().time - kInputLag) pushes.pop_front();
}

/// What was seen, carried forward to now with the strokes made since.
BallState Autopilot::Estimate() const {
    BallState ball = sights.front().ball;
    const auto age = static_cast<float>(Time::Now() - sights.front().time);
    ball.position += ball.velocity * age;
    if (sights.front().isAirborne) ball.velocity.y -= Physics::kGravity * age;
    for (const Push& push : pushes) ball.velocity += push.velocity;
    return ball;
}

Autopilot::Correction Autopilot::Decide(const BallState& ball) const {
    const Sight& sight = sights.front();
    if (sight.isAirborne) return DecideInAir(ball);
    if (!ball.isGrounded) return {{}, kGainOnGround};

    const Vec3 wanted = navigator.VelocityOnGround(ball);
    Vec3 change = wanted - Flat(ball.velocity);
    // A stroke meant for ice would throw the ball if it ran on over the edge.
    if (sight.isOnIce && StaysOnIce(ball, 0.25f)) {
        const Vec3 surfaceVelocity = Cross(sight.spin, kUp) * 0.5f;
        const float weight = StaysOnIce(ball, 0.7f) ? kSpinWeight : kSpinWeightNearTheEdge;
        return {change + (wanted - surfaceVelocity) * weight, kGainOnIce + kSpinGainOnIce * weight,
                Thumb::kLongestStroke, kGainOnIce};
    }
    if (const auto ground = GroundUnder(ball.position, 0.8f)) {
        constexpr float kHalfACycle = 0.1f;
        change -= Flat(ground->normal) * (ground->normal.y * 5 / 7 * Physics::kGravity * kHalfACycle);
    }
    return {change, kGainOnGround};
}

/// A stroke in the air is weak, and so long: it must be over before the ball lands.
Autopilot::Correction Autopilot::DecideInAir(const BallState& ball) const {
    constexpr float kGlimpse = 0.05f;
    float seconds = 0;
    Vec3 at = ball.position, velocity = ball.velocity;
    for (; seconds < 0.3f; seconds += kGlimpse) {
        velocity.y -= Physics::kGravity * kGlimpse;
        at += velocity * kGlimpse;
        if (GroundUnder(at + kUp * 0.5f, 1.1f + std::max(-velocity.y, 0.f) * kGlimpse)) break;
    }
    const float longest = Clamp((seconds - 2 * kGlimpse) * Thumb::kTopSpeed, 0, Thumb::kLongestStroke);
    return {navigator.VelocityInAir(ball) - Flat(ball.velocity), kGainInAir, longest};
}

void Autopilot::Stroke(const Correction& correction, bool evenIfNeedless) {
    float length = std::min(Length(correction.change) / correction.gain, correction.longestStroke);
    if (length < kSmallestStroke && !evenIfNeedless) return;
    pushPerHeight = Normalized(correction.change) * correction.speedGain;

    const Sight& sight = sights.front();
    const float untilMidStroke = lateness + options.frameLength + length / Thumb::kTopSpeed / 2;
    const Vec3 seen = AngleAxis(-sight.cameraYaw - cameraTurnRate * untilMidStroke, kUp) * correction.change;
    const float foreshortening =
        std::sin(Radians(kStrokePitch)) / std::max(std::cos(Radians(sight.cameraPitch - kStrokePitch)), 0.2f);
    float angle = std::atan2(seen.z * foreshortening, seen.x);
    if (options.sloppy) {
        length *= 1 + random.Range(-kSloppyLength, kSloppyLength);
        angle += Radians(random.Range(-kSloppyDegrees, kSloppyDegrees));
    }
    thumb.Begin(Vec2(std::cos(angle), std::sin(angle)) * length);
}

} // namespace velk
