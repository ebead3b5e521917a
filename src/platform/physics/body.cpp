/*
 * Takes a rigid body through a simulation step and keeps its true pose apart from what its object
 * shows. BeginStep prepares `motion`, Accelerate and Advance then run in each sub-step with the
 * solver between them, and EndStep clears forces and targets and shows the result. A dynamic body
 * gets its pose from its motion, while a kinematic one gets its motion from its targets. Poses set
 * on the object from outside come in through FollowObject, which runs before a pose is set or
 * shown on request.
 */
#include "platform/physics/body.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/physics/collider.h"
#include "platform/physics/solid.h"
#include "platform/scene/scene_object.h"

namespace velk {
namespace {

/// The axis of a rotation, as long as its angle in radians.
Vec3 TurnOf(Quat rotation) {
    // A quaternion and its negative are the same rotation, and the sign of w picks the shorter way
    // round. With x and w both 0.707, the angle is 2 * atan2(0.707, 0.707), so the result is 1.57
    // along x.
    const Vec3 axis = Vec3(rotation.x, rotation.y, rotation.z) * Sign(rotation.w);
    const float sine = Length(axis);
    return sine > 0 ? axis * (2 * std::atan2(sine, std::abs(rotation.w)) / sine) : Vec3();
}

Quat Turned(Quat rotation, Vec3 turn) {
    const float angle = Length(turn);
    return angle > 0 ? Normalized(glm::angleAxis(angle, turn / angle) * rotation) : rotation;
}

/// What the solver leaves over would make a stack creep. The velocity itself is kept, so that any real push adds up.
bool IsAtRest(const Motion& motion) {
    constexpr float kLeftOver = 0.002f;
    return Length(motion.velocity) < kLeftOver && Length(motion.spin) < kLeftOver;
}

} // namespace

const HingeJoint* Body::activeHinge() const {
    return isDynamic() && hinge && hinge->mount ? hinge.get() : nullptr;
}

void Body::Attach(Solid& solid) {
    // The list stays sorted by id whatever the order of attaching, so Weigh adds its floats in the
    // same order.
    solids_.insert(std::ranges::upper_bound(solids_, solid.id, {}, &Solid::id), &solid);
    needsWeighing = true;
}

void Body::Detach(Solid& solid) {
    std::erase(solids_, &solid);
    needsWeighing = true;
}

void Body::FollowObject() {
    if (!std::exchange(objectWasMoved, false)) return;
    // The half of the pose that was left alone may be a blend, which must not become the truth.
    const Pose before = std::exchange(shown, {owner.object().position(), owner.object().rotation()});
    if (shown.position != before.position) {
        // Setting `previous` too leaves ShowBlend nothing to sweep across the jump, and a target
        // from before it no longer applies.
        pose_.position = previous.position = shown.position;
        targetPosition.reset();
    }
    if (shown.rotation != before.rotation) {
        pose_.rotation = previous.rotation = shown.rotation;
        targetRotation.reset();
    }
    if (shown != before) teleported = solidsLag = true;
}

void Body::Teleport(std::optional<Vec3> position, std::optional<Quat> rotation) {
    FollowObject();
    if (position) {
        pose_.position = previous.position = *position;
        targetPosition.reset();
    }
    if (rotation) {
        pose_.rotation = previous.rotation = Normalized(*rotation);
        targetRotation.reset();
    }
    teleported = solidsLag = true;
    Show(pose_);
}

void Body::Move(std::optional<Vec3> position, std::optional<Quat> rotation) {
    FollowObject();
    if (isDynamic()) {
        pose_ = {position.value_or(pose_.position), Normalized(rotation.value_or(pose_.rotation))};
        solidsLag = true;
        Show(pose_);
    } else {
        // A kinematic body only notes its goal here. The next step travels there at a velocity,
        // which the solver can pass on to what it touches.
        if (position) targetPosition = position;
        if (rotation) targetRotation = Normalized(*rotation);
    }
}

void Body::Show(const Pose& pose) {
    SceneObject& object = owner.object();
    // While this is set, NoteObjectMoved ignores the notice that setPose causes; otherwise the
    // body would take its own move for a teleport.
    movingItsObject = true;
    object.setPose(pose.position, pose.rotation);
    movingItsObject = false;
    // Read back instead of copied from `pose`, because FollowObject compares with what the object
    // reports, and a rounding difference would pass for a move.
    shown = {object.position(), object.rotation()};
    showsBlend = pose != pose_;
}

void Body::ShowTruePose() {
    FollowObject();
    if (showsBlend) Show(pose_);
}

void Body::ShowBlend(float blend) {
    FollowObject();
    if (!owner.interpolated || previous == pose_) return;
    Show({Lerp(previous.position, pose_.position, blend), Slerp(previous.rotation, pose_.rotation, blend)});
}

void Body::CarrySolids() {
    if (!std::exchange(solidsLag, false)) return;
    for (Solid* solid : solids_) solid->Follow();
}

/// Spreads the mass evenly through the solid colliders. Its own axes are taken to be those that it spins freely about.
void Body::Weigh() {
    const auto volumeOf = [](const Solid* solid) { return solid->collider.isTrigger() ? 0 : solid->shape->Volume(); };
    const auto centerOf = [](const Solid* solid) { return solid->shape->form().BoundsAt(solid->offset).center; };
    float volume = 0;
    for (const Solid* solid : solids_) volume += volumeOf(solid);
    centerOfMass = {};
    // Without any volume an inertia of 1 stands in, which keeps Accelerate from dividing by zero.
    inertiaPerMass = Vec3(volume > 0 ? 0 : 1);
    if (volume <= 0) return;

    for (const Solid* solid : solids_) centerOfMass += centerOf(solid) * (volumeOf(solid) / volume);
    for (const Solid* solid : solids_) {
        const Mat3 axes = glm::mat3_cast(solid->offset.rotation);
        const Vec3 arm = centerOf(solid) - centerOfMass, own = solid->shape->Inertia();
        // The parallel axis rule, diagonal only: an arm of (3, 0, 0) adds (0, 9, 9), nothing about
        // the axis it lies on.
        Vec3 inertia = Dot(arm, arm) - arm * arm;
        for (int axis = 0; axis < 3; ++axis) inertia += axes[axis] * axes[axis] * own[axis];
        inertiaPerMass += inertia * (volumeOf(solid) / volume);
    }
}

void Body::MountHinge() {
    // An existing mount is kept; taking it anew would move the anchor along with any drift of the
    // body.
    if (!hinge || !hinge->isLive() || hinge->mount) return;
    hinge->mount = {pose_.PointToWorld(hinge->anchor * owner.object().worldScale()),
                    pose_.rotation * Normalized(hinge->axis), pose_};
}

void Body::PlaceCenter() {
    motion.center = {isDynamic() ? pose_.PointToWorld(centerOfMass) : pose_.position, pose_.rotation};
}

void Body::BeginStep(float step) {
    previous = pose_;
    if (isDynamic()) {
        if (std::exchange(needsWeighing, false)) Weigh();
        MountHinge();
        motion.mass = owner.mass_;
        motion.inertia = inertiaPerMass * owner.mass_;
    } else {
        motion = {};
        // The speed that covers the way in exactly one step: 0.1 in 0.02 seconds makes 5.
        if (targetPosition) motion.velocity = (*targetPosition - pose_.position) / step;
        if (targetRotation) motion.spin = TurnOf(*targetRotation * Inverse(pose_.rotation)) / step;
    }
    PlaceCenter();
}

void Body::Accelerate(float step, int subSteps) {
    if (!isDynamic()) return;
    const float share = 1.f / static_cast<float>(subSteps), seconds = step * share;
    const Vec3 weight = owner.gravity ? -kUp * Physics::kGravity : Vec3();
    motion.velocity += (weight + acceleration + force / motion.mass) * seconds;
    // The inertia is given along the body's own axes, so the torque is turned into them, divided,
    // and turned back.
    motion.spin += pose_.rotation * (Inverse(pose_.rotation) * torque / motion.inertia) * seconds;
    // The power splits the drag over the sub-steps: with a drag of 1, a step of 0.02 and four
    // sub-steps, each divides by 1.02 to the power 0.25, together by 1.02.
    motion.velocity /= std::pow(1 + owner.drag_ * step, share);
    motion.spin /= std::pow(1 + owner.angularDrag_ * step, share);
}

void Body::LimitSpin() {
    const float rate = Length(motion.spin);
    if (rate <= owner.maxAngularVelocity_) return;
    const float kept = owner.maxAngularVelocity_ / rate;
    motion.spin *= kept;
    // On a hinge the center circles the axis, so its velocity has to shrink with the spin.
    if (activeHinge()) motion.velocity *= kept;
}

/// The solver only gets the velocities nearly right; without this a heavy ball would work a hinge loose.
void Body::KeepOnHinge(const HingeJoint& joint) {
    const float angle = joint.mount->AngleOf(pose_.rotation);
    pose_ = joint.mount->PoseAt(joint.limits ? Clamp(angle, joint.limits->min, joint.limits->max) : angle);
}

void Body::Advance(float seconds, float progress) {
    teleported = false;
    if (isDynamic()) {
        LimitSpin();
        const float travel = IsAtRest(motion) ? 0 : seconds;
        pose_.rotation = Turned(motion.center.rotation, motion.spin * travel);
        // The solver moves the center of mass, and the origin is found back from it with the new
        // rotation, which therefore has to be set first.
        pose_.position = motion.center.position + motion.velocity * travel - pose_.rotation * centerOfMass;
        if (const HingeJoint* joint = activeHinge()) KeepOnHinge(*joint);
    } else if (!targetPosition && !targetRotation) {
        return;
    } else if (progress < 1) {
        pose_ = {pose_.position + motion.velocity * seconds, Turned(pose_.rotation, motion.spin * seconds)};
    } else {
        // The last sub-step lands on the target itself, so the rounding of the earlier ones does
        // not add up.
        pose_ = {targetPosition.value_or(pose_.position), targetRotation.value_or(pose_.rotation)};
    }
    PlaceCenter();
    solidsLag = true;
    CarrySolids();
}

void Body::EndStep() {
    force = acceleration = torque = {};
    targetPosition.reset();
    targetRotation.reset();
    // A body that stayed put leaves its object alone.
    if (pose_ != previous) Show(pose_);
}

void Body::Stop() {
    motion.velocity = motion.spin = force = acceleration = torque = {};
    targetPosition.reset();
    targetRotation.reset();
}

} // namespace velk
