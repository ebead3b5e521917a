/*
 * Hands an enabled hinge to its body, forgets the line when disabled, and converts between a pose
 * and an angle about that line.
 */
#include "platform/physics/hinge_joint.h"

#include "platform/physics/body.h"
#include "platform/scene/scene_object.h"

namespace velk {

void HingeJoint::OnEnable() {
    if (RigidBody* body = object().Get<RigidBody>()) Body::Of(*body).hinge = this;
}

void HingeJoint::OnDisable() {
    mount.reset();
}

float HingeJoint::angle() const {
    const RigidBody* body = object().Get<RigidBody>();
    return mount && body ? mount->AngleOf(body->rotation()) : 0;
}

float HingeJoint::Mount::AngleOf(Quat rotation) const {
    const Quat turn = rotation * Inverse(rest.rotation);
    // A quaternion and its negative are the same rotation, so the sign of w picks the shorter way:
    // a turn of 270 degrees has w = -0.707 and comes out as -90.
    return Degrees(2 * std::atan2(Dot(Vec3(turn.x, turn.y, turn.z), direction) * Sign(turn.w), std::abs(turn.w)));
}

Pose HingeJoint::Mount::PoseAt(float angle) const {
    const Quat turn = AngleAxis(angle, direction);
    return {point + turn * (rest.position - point), turn * rest.rotation};
}

} // namespace velk
