/*
 * Shows the ball rolling, apart from the physics body that does the moving. The attitude has two
 * parts: `turn` points the object's forward along the rolling axis, and `spin` rolls
 * `rotationParent` about that axis. OnStep advances both from the velocities that BallBehaviour
 * stored, and OnAfterFrame blends the last two attitudes for display. SetPosition and SetAspect do
 * the same work with values given from outside. Impacts reported by BallBehaviour throw particles
 * here, and Appear plays the drop onto the spawn point.
 */
#include "ball/ball_whirl.h"

#include "ball/audio.h"
#include "ball/ball_behaviour.h"
#include "platform/render/particle_system.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "play/event_manager.h"

namespace velk {
namespace {

constexpr float kRadius = 0.5f;
constexpr float kDropHeight = 1;
constexpr float kDropSeconds = 0.1f;
// Just after the drop.
constexpr float kResumeDelay = 0.11f;
// The most that a step takes of the turn that is left.
constexpr float kQuickestTurn = 0.25f;
// How far from straight below the centre a hit may lie, and still raise dust.
constexpr float kBelowTolerance = 0.1f;

// Compares the squared length, so anything shorter than 0.00001 counts as zero.
bool IsZero(Vec3 v) {
    return Dot(v, v) < 1e-10f;
}

/// The axis that a ball rolls about when it travels that way.
Vec3 AxisAcross(Vec3 heading) {
    // A heading of (0, 0, 1) gives (1, 0, 0).
    return Cross(heading, -kUp);
}

// The scaling is done on the new copy, so the template keeps its own sizes. An effect that is not
// set is skipped.
void Throw(const Template* effect, Vec3 position, float scale) {
    if (!effect) return;
    for (ParticleSystem* system : effect->Instantiate(position, Quat()).GetAllBelow<ParticleSystem>()) {
        system->startSize *= scale;
        system->startLifetime *= scale;
    }
}

} // namespace

VELK_COMPONENT(BallWhirl);

// Can return null, so callers must check; each failed search is logged.
BallWhirl* BallWhirl::GetInstance() {
    if (!Scene::FindOnce(instance, "BallWhirl")) Log::Info("WTF : no instance found for BallWhirl");
    return instance;
}

void BallWhirl::Describe(Fields& fields) {
    fields.Add("rotationParent", rotationParent).Required();
    fields.Add("particlesHit", particlesHit);
    fields.Add("particlesPuff", particlesPuff);
}

void BallWhirl::OnFirstFrame() {
    ball = BallBehaviour::GetInstance();
    EventManager::GameFreezeEvent.Add(this, [this] { freezed = true; });
    EventManager::GameUnfreezeEvent.Add(this, [this] { freezed = false; });
}

void BallWhirl::Hide() {
    // Ends a drop that is still waiting, so that its respawn sound is not heard from a hidden
    // ball.
    StopRoutines();
    rotationParent->setActive(false);
}

void BallWhirl::Show() {
    rotationParent->setActive(true);
}

float BallWhirl::Appear() {
    Show();
    Run(DropIn());
    return kResumeDelay;
}

Routine BallWhirl::DropIn() {
    co_await NextFrame();
    rotationParent->setLocalPosition(kUp * kDropHeight);
    Tween::MoveLocal(*rotationParent, {}, kDropSeconds).Eased(Ease::InSine);
    // The sound waits for the tween's length, so that it falls together with the landing.
    co_await Seconds(kDropSeconds);
    Audio::PlaySoundRespawn();
}

void BallWhirl::OnStep() {
    // Done even when not following: the two attitudes are then equal, and the blend stands still
    // instead of replaying the last step.
    previousAttitude = attitude;
    lastStepTime = Time::Now();
    if (!isFollowing()) return;

    if (!IsZero(ball->angularVelocity)) lookVelocity = ball->angularVelocity;
    // A ball nearly at rest has no dependable spin axis, so its heading supplies one.
    lookVelocity = Flat(ball->velocityMagnitude < 0.001f ? AxisAcross(ball->heading) : lookVelocity);
    const bool isLevel = std::abs(90 - Angle(kUp, ball->heading)) <= 1;
    // On level ground the fraction is a constant 0.25. On a slope it is the squared speed up to
    // that limit, so 0.3 gives 0.09 and a slow ball hardly swings round.
    TurnTowardLookVelocity(Clamp(Dot(ball->velocity, ball->velocity), isLevel ? kQuickestTurn : 0, kQuickestTurn));
    SetRotation(ball->angularVelocity);

    if (ball->initState) {
        lookVelocity = AxisAcross(ball->heading);
        // Both attitudes are set, so the ball faces its new heading at once, with no blend from
        // the old one.
        previousAttitude.turn = attitude.turn = LookRotation(lookVelocity);
    }
}

void BallWhirl::OnAfterFrame() {
    if (freezed) return;
    if (isFollowing()) SetPosition(ball->object().position());
    // 0 right after a step and 0.5 halfway to the next, so the rotation shown trails the physics
    // by up to one step.
    const auto blend = static_cast<float>((Time::Now() - lastStepTime) / Time::kDefaultStep);
    object().setRotation(Slerp(previousAttitude.turn, attitude.turn, blend));
    rotationParent->setLocalRotation(Slerp(previousAttitude.spin, attitude.spin, blend));
}

void BallWhirl::TurnTowardLookVelocity(float fraction) {
    // A zero vector gives no direction to look in, so the turn is kept.
    if (!IsZero(lookVelocity)) attitude.turn = Lerp(attitude.turn, LookRotation(lookVelocity), fraction);
}

void BallWhirl::SetPosition(Vec3 pos) {
    object().setPosition(pos);
}

void BallWhirl::SetAspect(Vec3 velocity, Vec3 angularVelocity) {
    // Below this speed the last axis stays in use.
    if (Length(velocity) > 0.01f) SetDirection(Flat(angularVelocity));
    TurnTowardLookVelocity(kQuickestTurn);
    SetRotation(angularVelocity);
}

void BallWhirl::SetDirection(Vec3 angularVelocity) {
    lookVelocity = angularVelocity;
}

// Just the length counts, because `turn` already holds the direction; a reversal shows as a turned
// axis, not as a negative spin. Normalizing keeps rounding errors from building up over many
// steps.
void BallWhirl::SetRotation(Vec3 angularVelocity) {
    // A radian a second comes to about a degree a step.
    attitude.spin = Normalized(attitude.spin * AngleAxis(Length(Flat(angularVelocity)), kForward));
}

void BallWhirl::OnObjectCollision(const Contact& collision, float collisionIntensity) {
    // The contact is reported within a step, so the ball is a little ahead of where this was last shown.
    const Vec3 center = ball ? ball->object().position() : object().position();
    const Vec3 toHit = collision.point - center;
    const Vec3 onSkin = center + Normalized(toHit) * kRadius;
    // An intensity of 0.5 gives 0.2 + 0.8 * 0.4 = 0.52.
    const float scale = Lerp(0.2f, 1.f, 0.8f * collisionIntensity);

    Throw(particlesHit.get(), onSkin, scale);
    // The hit must be below the centre and nearly under it, so walls and steep sides raise no
    // dust.
    if (toHit.y < -kBelowTolerance && std::abs(toHit.x) < kBelowTolerance && std::abs(toHit.z) < kBelowTolerance)
        Throw(particlesPuff.get(), onSkin, scale);
}

} // namespace velk
