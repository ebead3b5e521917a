/*
 * Moves a slab and its companions through a cycle of timed actions. Each step moves towards the
 * target and, when the current action's time is up, EndAction picks the next. Start begins the
 * cycle in the first running step and again after a world reset.
 */
#include "elements/platform_mobile.h"

#include "elements/timing.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/fields.h"

namespace velk {
namespace {

bool Coincide(Vec3 a, Vec3 b) {
    // Compares squares, which saves a root; the limit is a distance of about 0.00001.
    return Dot(a - b, a - b) < 9.9999994e-11f;
}

} // namespace

VELK_COMPONENT(PlatformMobile);

void PlatformMobile::Describe(Fields& fields) {
    fields.Add("startPositionOffset", startPositionOffset);
    fields.Add("finishPositionOffset", finishPositionOffset);
    fields.Add("delay", delay);
    fields.Add("speed", speed);
    fields.Add("pause", pause);
    fields.Add("dependencies", dependencies);
    fields.Add("dependenciesOffsets", dependenciesOffsets);
}

void PlatformMobile::OnLevelReady() {
    initialPosition = rigidbody->position();
    startPosition = initialPosition + startPositionOffset;
    finishPosition = initialPosition + finishPositionOffset;
}

void PlatformMobile::OnWorldReset() {
    ForAllBodies(&RigidBody::setPosition, initialPosition);
    // Makes the next running step call Start, which begins again with the delay, whatever action
    // was under way.
    init = true;
}

void PlatformMobile::OnStep() {
    if (!isRunning()) return;
    if (std::exchange(init, false)) Start();
    if (actionCurrent == ActionType::move) MoveTo(MoveTowards(currentPosition, targetPosition, speed * Time::Step()));
    if (IsDue(actionCurrentStartTime, actionCurrentDuration)) EndAction();
}

void PlatformMobile::Start() {
    currentPosition = rigidbody->position();
    targetPosition = startPosition;
    // `speed` must be above 0, as it divides here and in SetOut. Ends 6 apart at speed 2 take 3
    // seconds.
    moveDuration = Distance(startPosition, finishPosition) / speed;
    delay > 0 ? Begin(ActionType::delay, delay) : SetOut();
}

void PlatformMobile::Begin(ActionType action, float duration) {
    actionCurrent = action;
    actionCurrentDuration = duration;
    actionCurrentStartTime = Time::Now();
}

void PlatformMobile::SetOut() {
    // A slab already at its start point skips the first trip and heads for the finish.
    if (Coincide(currentPosition, startPosition))
        TurnBack();
    else
        Begin(ActionType::move, Distance(currentPosition, startPosition) / speed);
}

void PlatformMobile::TurnBack() {
    // Judges by the target, not the position. Start has made the start point the target, so the
    // first call chooses the finish.
    targetPosition = Coincide(targetPosition, startPosition) ? finishPosition : startPosition;
    Begin(ActionType::move, moveDuration);
}

void PlatformMobile::EndAction() {
    switch (actionCurrent) {
        case ActionType::delay: return SetOut();
        // Sets the slab exactly on its target, so that rounding in the steps does not build up
        // from trip to trip.
        case ActionType::move: MoveTo(targetPosition); return pause > 0 ? Begin(ActionType::pause, pause) : TurnBack();
        case ActionType::pause: return TurnBack();
        case ActionType::none: return;
    }
}

void PlatformMobile::MoveTo(Vec3 position) {
    currentPosition = position;
    ForAllBodies(&RigidBody::MovePosition, position);
}

void PlatformMobile::ForAllBodies(void (RigidBody::*go)(Vec3), Vec3 position) {
    (*rigidbody.*go)(position);
    // `at` throws if a dependency has no offset, so the second list must be at least as long as
    // the first.
    for (std::size_t i = 0; i < dependencies.size(); ++i) (*dependencies[i].*go)(position + dependenciesOffsets.at(i));
}

} // namespace velk
