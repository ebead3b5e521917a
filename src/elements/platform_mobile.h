#pragma once

#include <vector>

#include "elements/level_element.h"
#include "platform/core/math.h"

namespace velk {

/// Shuttles its kinematic slab between two points. After its delay it first travels to the start point.
class PlatformMobile : public LevelElement {
public:
    enum class ActionType { none, delay, move, pause };

    /// From where the slab is when the level is ready.
    Vec3 startPositionOffset, finishPositionOffset;
    Vec3 startPosition, finishPosition;
    float delay = 0;
    float speed = 1;
    float pause = 0; ///< At each end.
    /// Bodies that travel with the slab, and each one's offset from it.
    std::vector<Ref<RigidBody>> dependencies;
    std::vector<Vec3> dependenciesOffsets;
    ActionType actionCurrent = ActionType::none;

    void Describe(Fields& fields) override;
    void OnStep() override;

private:
    void OnLevelReady() override;
    void OnWorldReset() override;

    void Start();
    void Begin(ActionType action, float duration);
    void SetOut();
    void TurnBack();
    void EndAction();
    void MoveTo(Vec3 position);
    /// Has the slab go to the position, and the dependencies to their places beside it.
    void ForAllBodies(void (RigidBody::*go)(Vec3), Vec3 position);

    double actionCurrentStartTime = 0;
    float actionCurrentDuration = 0;
    float moveDuration = 0;
    Vec3 initialPosition, currentPosition, targetPosition;
    bool init = true;
};

} // namespace velk
