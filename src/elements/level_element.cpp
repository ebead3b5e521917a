/*
 * Gives moving parts a common start: it finds the body, waits for the element's own level and
 * passes on world resets only after that.
 */
#include "elements/level_element.h"

#include "platform/physics/rigid_body.h"
#include "platform/scene/time.h"
#include "play/event_manager.h"
#include "play/level_controller.h"

namespace velk {

void LevelElement::OnCreate() {
    rigidbody = object().Get<RigidBody>();
    LevelController::ForOwnLevel(LevelController::LevelReadyEvent, this, &LevelElement::Begin);
    EventManager::WorldResetEvent.Add(this, [this] {
        if (isActive) OnWorldReset();
    });
}

void LevelElement::Begin() {
    isActive = true;
    OnLevelReady();
}

bool LevelElement::isRunning() const {
    // A step of 0.02 s passes; one of 0 does not.
    constexpr float kShortestStep = 0.001f;
    return isActive && Time::Step() >= kShortestStep;
}

} // namespace velk
