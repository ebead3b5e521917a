#include "elements/platform_hinge.h"

#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene_object.h"

namespace velk {
namespace {

// However long the flap, its free edge moves no faster than this, so that it cannot hurl the ball away.
constexpr float kEdgeSpeed = 12.5f;

} // namespace

VELK_COMPONENT(PlatformHinge);

void PlatformHinge::Describe(Fields& fields) {
    fields.Add("width", width);
    fields.Add("height", height);
    fields.Add("platformLenght", platformLenght);
}

void PlatformHinge::SetDynamics() {
    initialPosition = object().position();
    initialRotation = object().rotation();

    rigidbody = object().Add<RigidBody>();
    rigidbody->setMass(width * platformLenght);
    rigidbody->setMaxAngularVelocity(kEdgeSpeed / platformLenght);

    joint_ = object().Add<HingeJoint>();
    joint_->anchor = {0, -0.5f * height / platformLenght - 0.5f, 0};
}

void PlatformHinge::OnWorldReset() {
    joint_->DestroyNow();
    rigidbody->setKinematic(true);
    rigidbody->DestroyNow();
    object().setPose(initialPosition, initialRotation);
    SetDynamics();
}

} // namespace velk
