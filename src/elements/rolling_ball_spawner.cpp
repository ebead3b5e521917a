/*
 * Makes a ball from the template at each shot, gives it the spawner's fall distance and heading,
 * and sends it off from the spawner's position.
 */
#include "elements/rolling_ball_spawner.h"

#include "elements/rolling_ball.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"

namespace velk {

VELK_COMPONENT(RollingBallSpawner);

void RollingBallSpawner::Describe(Fields& fields) {
    Spawner::Describe(fields);
    fields.Add("rollingBall", rollingBall).Required();
    fields.Add("fallDistance", fallDistance);
}

void RollingBallSpawner::Shot() {
    const Ref<RollingBall> ball = Spawn(*rollingBall).Get<RollingBall>();
    ball->destroyYLimit = -fallDistance;
    // The turn must be set before Shot, which reads the ball's forward direction to find the end
    // of its slide.
    ball->object().setRotation(object().rotation() * ball->object().rotation());
    ball->Shot(object().position());
}

} // namespace velk
