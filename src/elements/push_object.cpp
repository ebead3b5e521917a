/*
 * Keeps a pushable body in play, takes it out after a long fall, and holds it still during a
 * pause. The pose recorded when the level is ready serves both as the height a fall is measured
 * from and as the place a world reset returns to. SetDead is the one place that ties the dead flag
 * to the body, the renderer and the collider, and the pause handlers rely on the kinematic state
 * it sets.
 */
#include "elements/push_object.h"

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene_object.h"
#include "play/event_manager.h"

namespace velk {

VELK_COMPONENT(PushObject);

void PushObject::Describe(Fields& fields) {
    fields.Add("fallDistance", fallDistance).AtLeast(0);
}

void PushObject::OnCreate() {
    LevelElement::OnCreate();
    renderer = object().Get<MeshRenderer>();
    collider = object().Get<Collider>();
    EventManager::GameFreezeEvent.Add(this, &PushObject::OnGameFreeze);
    EventManager::GameUnfreezeEvent.Add(this, &PushObject::OnGameUnfreeze);
}

void PushObject::OnLevelReady() {
    initialPosition = rigidbody->position();
    initialRotation = rigidbody->rotation();
    SetDead(false);
}

void PushObject::OnAfterFrame() {
    // With a start at y = 10 and a fallDistance of 50, it goes out below y = -40. A rise gives a
    // negative difference and so does not count.
    if (isActive && !dead && initialPosition.y - object().position().y > fallDistance) SetDead(true);
}

void PushObject::OnWorldReset() {
    rigidbody->setPosition(initialPosition);
    rigidbody->setRotation(initialRotation);
    SetDead(false);
    SetMotion({}, {});
    // One that went out just as a pause began has missed the end of that pause.
    rigidbody->setDetectsCollisions(true);
    // A reset in a pause must not leave it to set off again when the pause ends.
    freezedVelocity = freezedAngularVelocity = {};
}

void PushObject::OnGameFreeze() {
    // A dead one is kinematic and has no motion to save. OnGameUnfreeze makes the same test, so it
    // is not set moving either.
    if (rigidbody->isKinematic()) return;
    freezedVelocity = rigidbody->velocity();
    freezedAngularVelocity = rigidbody->angularVelocity();
    SetMotion({}, {});
    rigidbody->setDetectsCollisions(false);
}

void PushObject::OnGameUnfreeze() {
    if (rigidbody->isKinematic()) return;
    SetMotion(freezedVelocity, freezedAngularVelocity);
    rigidbody->setDetectsCollisions(true);
}

void PushObject::SetDead(bool isDead) {
    dead = isDead;
    rigidbody->setKinematic(dead);
    renderer->setEnabled(!dead);
    collider->setEnabled(!dead);
}

void PushObject::SetMotion(Vec3 velocity, Vec3 angularVelocity) {
    rigidbody->setVelocity(velocity);
    rigidbody->setAngularVelocity(angularVelocity);
}

} // namespace velk
