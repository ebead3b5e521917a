/*
 * Turns two points given in the spawner's own space into a world line and sends each bullet along
 * it.
 */
#include "elements/bullet_ball_spawner2.h"

#include "elements/bullet_ball.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"

namespace velk {

VELK_COMPONENT(BulletBallSpawner2);

void BulletBallSpawner2::Describe(Fields& fields) {
    Spawner::Describe(fields);
    fields.Add("bulletBall", bulletBall).Required();
    fields.Add("bulletSpeed", bulletSpeed);
    fields.Add("bulletRange", bulletRange);
    fields.Add("bulletStartLocal", bulletStartLocal);
    fields.Add("bulletEndLocal", bulletEndLocal);
}

void BulletBallSpawner2::Activate() {
    // Both points are fixed before the base class activates, so they are ready for its shots.
    bulletStart = object().PointToWorld(bulletStartLocal);
    bulletEnd = object().PointToWorld(bulletEndLocal);
    Spawner::Activate();
}

void BulletBallSpawner2::Shot() {
    const Ref<BulletBall> bullet = Spawn(*bulletBall).Get<BulletBall>();
    // Must come before the shot, which takes its spin axis from the bullet's upward direction; the
    // quarter turn lays that along the spawner's z axis.
    bullet->object().setRotation(object().rotation() * FromEuler({-90, 0, 0}));
    bullet->Shot(bulletStart, bulletEnd, bulletSpeed, false);
}

} // namespace velk
