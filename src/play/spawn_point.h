#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace velk {

/// Where the ball is placed next: the pose of the object "SpawnPoint", which is made on demand.
class SpawnPoint : public Component {
public:
    static inline bool isLevelStart = false;

    static SpawnPoint* GetInstance();
    static SceneObject* GetObject();

    static void SetPosition(Vec3 pos, bool isAtLevelStart);
    static void SetRotation(Quat rot);
    /// Just above a level's start pad, or at the origin when there is none.
    static void SetToLevelStart(const SceneObject* start);

private:
    static void Init();
    static void PlaceForDebug();

    static inline Ref<SpawnPoint> instance;
};

} // namespace velk
