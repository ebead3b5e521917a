/*
 * Answers sphere and ray queries in two stages: the world lists the solids that may be near, then
 * each is filtered by layer and tested by its shape.
 */
#include "platform/physics/physics.h"

#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace velk {

bool Physics::CheckSphere(Vec3 center, float radius, LayerMask layers) {
    return !OverlapSphere(center, radius, layers).empty();
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    const Shape sphere({.kind = Form::Kind::Sphere, .radius = radius});
    std::vector<Collider*> touched;
    // The list belongs to the world and is overwritten by its next lookup, so the results are
    // copied out.
    for (const Solid* solid : PhysicsWorld::Shared().SolidsIn({center, Vec3(radius)}))
        if (layers.Has(solid->collider.object().layer()) && sphere.Overlaps({center}, *solid->shape, solid->pose))
            touched.push_back(&solid->collider);
    return touched;
}

std::optional<RayHit> Physics::CastRay(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RayHit> nearest;
    if (maxDistance <= 0) return nearest;
    for (const Solid* solid : PhysicsWorld::Shared().SolidsAlong(ray.origin, ray.At(maxDistance))) {
        if (!layers.Has(solid->collider.object().layer())) continue;
        const std::optional<RayHit> hit = solid->shape->Cast(solid->pose, ray, maxDistance);
        // On equal distances the earlier hit stays, which is the older collider, as the list is
        // sorted by age.
        if (!hit || (nearest && nearest->distance <= hit->distance)) continue;
        nearest = hit;
        nearest->collider = &solid->collider;
    }
    return nearest;
}

} // namespace velk
