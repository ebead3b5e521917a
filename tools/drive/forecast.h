#pragma once

#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace velk {

class Collider;
class RigidBody;
class SceneObject;

/// What a player learns by watching: where the moving things of a level will be in a moment.
class Forecast {
public:
    /// To be called before every frame.
    void Watch(SceneObject& level);

    /// Whether there will be something to roll on, under a ball whose centre is there so many seconds from now.
    bool IsSupported(Vec3 centre, float seconds) const;
    /// Whether such a ball would be hit.
    bool IsThreatened(Vec3 centre, float seconds) const;

private:
    /// A platform or a propeller.
    struct Machine {
        Ref<RigidBody> body;
        Vec3 motion;           ///< Its velocity, or its angular velocity, when last seen.
        double changedAt = -1; ///< When it last stopped, turned back or began its delay.
        bool isDelayed = false;

        /// Where a point of the future is now, as this body sees it.
        Vec3 Rewound(Vec3 point, float seconds) const;
        bool Owns(const Collider& collider) const;
        bool Touches(Vec3 centre, float radius, float seconds) const;
    };

    /// A loose ball; with an interval, one of a row of bullets that goes on for ever.
    struct Missile {
        Vec3 position, velocity;
        float radius, interval;
        double seenAt;

        bool Hits(Vec3 centre, float seconds) const;
    };

    struct Gun {
        Ref<SceneObject> object;
        float interval;
        std::optional<Missile> bullets;
    };

    void FindMachines(SceneObject& level);
    void WatchMissiles();

    Ref<SceneObject> watched;
    std::vector<Machine> platforms, propellers;
    std::vector<Gun> spawners;
    std::vector<Missile> rollingBalls;
};

} // namespace velk
