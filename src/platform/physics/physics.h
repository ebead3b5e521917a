#pragma once

#include <optional>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/layer_mask.h"

namespace velk {

class Collider;

struct RayHit {
    Collider* collider;
    Vec3 point;
    Vec3 normal;
    float distance;
};

/// Questions about the solid colliders, at their true poses. Triggers are never found, nor is anything in edit mode.
class Physics {
public:
    static constexpr float kGravity = 9.81f;

    /// Whether the sphere touches any collider on those layers.
    static bool CheckSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All());
    /// Those that it touches, oldest first.
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All());
    /// The nearest hit, to within 0.01 on a round shape. A collider that the ray starts inside is passed over.
    static std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, LayerMask layers = LayerMask::All());
};

} // namespace velk
