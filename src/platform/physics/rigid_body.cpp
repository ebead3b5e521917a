/*
 * Gives game code its hold on a body, and passes what it asks to the Body that is made along with
 * the component. Settings are kept here, while the motion, the pose and the forces waiting for a
 * step are kept there. Enabling and disabling enter that Body in the world or take it out, but do
 * not destroy it. While the body is kinematic, velocities, forces and torques given here are
 * dropped.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/body.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/fields.h"

namespace velk {
namespace {

// A dynamic body without mass would be flung to infinity by any force.
constexpr float kLightest = 1e-4f;

} // namespace

VELK_COMPONENT(RigidBody);

RigidBody::RigidBody() : body(std::make_unique<Body>(*this)) {}
// Defined here because the unique_ptr can only delete a Body where its full type is known.
RigidBody::~RigidBody() = default;

void RigidBody::Describe(Fields& fields) {
    fields.Add("mass", mass_).AtLeast(kLightest);
    fields.Add("drag", drag_).AtLeast(0);
    fields.Add("angularDrag", angularDrag_).AtLeast(0);
    fields.Add("maxAngularVelocity", maxAngularVelocity_).AtLeast(0);
    fields.Add("gravity", gravity);
    fields.Add("kinematic", kinematic);
    fields.Add("interpolated", interpolated);
}

void RigidBody::OnEnable() {
    PhysicsWorld::Shared().Add(*body);
}

void RigidBody::OnDisable() {
    PhysicsWorld::Shared().Remove(*body);
}

void RigidBody::OnMoved() {
    body->NoteObjectMoved();
}

void RigidBody::setMass(float mass) {
    // A mass of 0 or less becomes 0.0001.
    mass_ = std::max(mass, kLightest);
}

void RigidBody::setKinematic(bool isKinematic) {
    // Setting the value that it already has must not stop the body or end its contacts.
    if (std::exchange(kinematic, isKinematic) == isKinematic) return;
    body->Stop();
    if (isLive()) PhysicsWorld::Shared().NoteChangeOfKind(*body);
}

Vec3 RigidBody::position() const {
    body->FollowObject();
    return body->pose().position;
}

Quat RigidBody::rotation() const {
    body->FollowObject();
    return body->pose().rotation;
}

void RigidBody::setPosition(Vec3 position) {
    body->Teleport(position, std::nullopt);
}
void RigidBody::setRotation(Quat rotation) {
    body->Teleport(std::nullopt, rotation);
}
void RigidBody::MovePosition(Vec3 position) {
    body->Move(position, std::nullopt);
}
void RigidBody::MoveRotation(Quat rotation) {
    body->Move(std::nullopt, rotation);
}

Vec3 RigidBody::velocity() const {
    return body->motion.velocity;
}
Vec3 RigidBody::angularVelocity() const {
    return body->motion.spin;
}
void RigidBody::setVelocity(Vec3 velocity) {
    if (!kinematic) body->motion.velocity = velocity;
}
void RigidBody::setAngularVelocity(Vec3 angularVelocity) {
    if (!kinematic) body->motion.spin = angularVelocity;
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (kinematic) return;
    // Forces and accelerations add up in separate sums, so pushes of 3 and 4 the same way count as
    // 7; a velocity change shows in velocity() straight away.
    switch (mode) {
        case ForceMode::Force: body->force += force; break;
        case ForceMode::Acceleration: body->acceleration += force; break;
        case ForceMode::VelocityChange: body->motion.velocity += force; break;
    }
}

void RigidBody::AddTorque(Vec3 torque) {
    if (!kinematic) body->torque += torque;
}

} // namespace velk
