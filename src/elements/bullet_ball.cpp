/*
 * Flies a bullet down a straight line at a constant speed. Shot sets up the line, and each step
 * then renews the velocity, corrects any stray and ends the flight once the length is covered. A
 * contact only makes a sound.
 */
#include "elements/bullet_ball.h"

#include "ball/audio.h"
#include "ball/positional_sound.h"
#include "platform/core/random.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene_object.h"
#include "play/game.h"

namespace velk {
namespace {

constexpr float kSlowestSpin = 3, kFastestSpin = 6;
constexpr float kGreatestStray = 0.01f;
constexpr float kSpeedAtFullVolume = 15;

} // namespace

VELK_COMPONENT(BulletBall);

void BulletBall::Describe(Fields& fields) {
    fields.Add("soundCollision", soundCollision);
}

void BulletBall::OnCreate() {
    Projectile::OnCreate();
    if (soundCollision) soundSource = AddPositionalSource(object(), soundCollision);
}

void BulletBall::Shot(Vec3 start, Vec3 end, float flightSpeed, bool shrink) {
    speed = flightSpeed;
    endPosition = end;
    finalShrink = shrink;
    direction = Normalized(end - start);
    distanceTotal = Distance(start, end);

    rigidbody->setKinematic(false);
    // It still stands at the world's origin, where this point is its own upward axis.
    const Vec3 rotate = object().PointToWorld(kUp);
    rigidbody->setAngularVelocity(rotate * Random::Shared().Range(kSlowestSpin, kFastestSpin));
    Appear(start);
    isAlive = true;
}

void BulletBall::OnStep() {
    if (!isAlive) return;
    // Set anew in every step, since a collision may have changed it.
    rigidbody->setVelocity(direction * speed);
    KeepOnLine();
    const float distanceCurrent = Distance(rigidbody->position(), startPosition);
    if (finalShrink) ShrinkNearTheEnd(distanceCurrent, distanceTotal);
    // For a line of 10 at 0.3 a step, the flight ends at the first reading not below 10, which is
    // 10.2.
    if (distanceCurrent < distanceTotal) return;
    Vanish();
    Game::UnloadResourcesLater();
}

void BulletBall::KeepOnLine() {
    const SceneObject* spawner = object().parent();
    const Vec3 local = object().localPosition();
    // Keeps z, so no progress is lost: a local (0.02, 0, 4) goes back to (0, 0, 4). Without a
    // parent nothing is corrected.
    if (spawner && std::max(std::abs(local.x), std::abs(local.y)) > kGreatestStray)
        rigidbody->MovePosition(spawner->PointToWorld({0, 0, local.z}));
}

void BulletBall::OnContactBegin(const Contact&) {
    // The volume follows the set speed, not the force of the impact: 6 gives 0.4, and 15 or more
    // gives 1.
    if (soundCollision) Audio::PlayShotSound(soundCollision, Clamp01(speed / kSpeedAtFullVolume), soundSource);
}

} // namespace velk
