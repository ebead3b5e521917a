#pragma once

#include "platform/physics/physics.h"

namespace velk {

inline constexpr float kBallRadius = 0.5f;
/// Every layer but the ball's own.
inline constexpr LayerMask kCourseLayers{~LayerMask::Of(8).bits};

inline std::optional<RayHit> GroundUnder(Vec3 point, float depth) {
    return Physics::CastRay({point, -kUp}, depth, kCourseLayers);
}

} // namespace velk
