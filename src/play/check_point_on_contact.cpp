/*
 * Activates a checkpoint some time after the ball has touched it. A touch starts the ActivateCO
 * routine, which waits out the delay and then any time in the air; willActivate is the flag
 * through which a ball reset or the level's end cancels that wait.
 */
#include "play/check_point_on_contact.h"

#include "ball/ball_behaviour.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene_object.h"
#include "play/game.h"
#include "play/level_end.h"

namespace velk {

VELK_COMPONENT(CheckPointOnContact);

void CheckPointOnContact::Describe(Fields& fields) {
    Checkpoint::Describe(fields);
    fields.Add("activationDelay", activationDelay).AtLeast(0);
    fields.Add("useDelay", useDelay);
}

void CheckPointOnContact::OnCreate() {
    Checkpoint::OnCreate();
    BallBehaviour::BallResetEvent.Add(this, [this] { willActivate = false; });
    LevelEnd::LevelEndEnterEvent.Add(this, [this](SceneObject&) { willActivate = false; });
}

void CheckPointOnContact::OnFirstFrame() {
    if (MeshRenderer* renderer = object().Get<MeshRenderer>()) renderer->Destroy();
    if (Collider* collider = object().Get<Collider>(); collider && !BallBehaviour::GetInstance())
        collider->setEnabled(false);
}

void CheckPointOnContact::OnTriggerEnter(Collider& other) {
    if (isActive && BallBehaviour::IsBall(other.object())) Run(ActivateCO());
}

Routine CheckPointOnContact::ActivateCO() {
    willActivate = true;
    if (useDelay) co_await Seconds(activationDelay);
    while (BallBehaviour::GetInstance()->isAirborne) co_await NextFrame();
    // The flag is read only after both waits, so a cancellation during either counts. Clearing it
    // in the same step keeps a second wait already under way from activating again.
    if (std::exchange(willActivate, false)) Activate();
}

void CheckPointOnContact::Activate() {
    MoveSpawnPoint();
    Game::FireCheckpointActivatedEvent(checkPointNumber);
}

} // namespace velk
