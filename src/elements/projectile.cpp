/*
 * Gives fired objects their common life: they are placed and shown at a start, shrink toward the
 * end of their way, and are removed by Vanish.
 */
#include "elements/projectile.h"

#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "play/event_manager.h"

namespace velk {

void Projectile::OnCreate() {
    renderer = object().Get<MeshRenderer>();
    rigidbody = object().Get<RigidBody>();
    EventManager::WorldResetEvent.Add(this, &Projectile::Vanish);
}

void Projectile::Appear(Vec3 start) {
    startPosition = start;
    startScale = object().localScale();
    rigidbody->setPosition(start);
    renderer->setEnabled(true);
}

bool Projectile::ShrinkNearTheEnd(float covered, float way) {
    constexpr float kAtFullSize = 0.75f;
    if (covered <= kAtFullSize * way) return false;
    // With a way of 100, shrinking starts past 75, and a covered of 80 gives (100 - 80) / (100 -
    // 75) = 0.8 of startScale. Scaling from startScale and not from the current size keeps the
    // factors from multiplying up over the calls.
    object().setLocalScale(startScale * InverseLerp(way, kAtFullSize * way, covered));
    return true;
}

void Projectile::Vanish() {
    isAlive = false;
    renderer->setEnabled(false);
    rigidbody->setDetectsCollisions(false);
    object().Destroy();
}

} // namespace velk
