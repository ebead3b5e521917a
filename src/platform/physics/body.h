#pragma once

#include <optional>
#include <vector>

#include "platform/physics/hinge_joint.h"
#include "platform/physics/motion.h"
#include "platform/physics/rigid_body.h"

namespace velk {

struct Solid;

/// A rigid body as the simulation has it: its true pose, its motion, and the way from there to its object.
class Body {
public:
    explicit Body(RigidBody& owner) : owner(owner) {}
    static Body& Of(RigidBody& body) { return *body.body; }

    bool isDynamic() const { return !owner.kinematic; }
    const Pose& pose() const { return pose_; }
    /// Null unless it turns on one now.
    const HingeJoint* activeHinge() const;

    const std::vector<Solid*>& solids() const { return solids_; }
    void Attach(Solid& solid);
    void Detach(Solid& solid);

    // Between it and its object.

    void NoteObjectMoved() { objectWasMoved |= !movingItsObject; }
    bool isMovingItsObject() const { return movingItsObject; }
    /// Teleports it, if someone else has set its object's position or rotation.
    void FollowObject();
    void Teleport(std::optional<Vec3> position, std::optional<Quat> rotation);
    void Move(std::optional<Vec3> position, std::optional<Quat> rotation);
    /// Whether that has happened since the last sub-step.
    bool wasTeleported() const { return teleported; }
    void ShowTruePose();
    void ShowBlend(float blend);
    /// Brings its solids to its pose.
    void CarrySolids();

    // A step, in order. The two in the middle come once in each sub-step, around the solver.

    void BeginStep(float step);
    void Accelerate(float step, int subSteps);
    /// `progress` is the share of the step that is over afterwards.
    void Advance(float seconds, float progress);
    void EndStep();
    void Stop();

    RigidBody& owner;
    Motion motion;
    Vec3 force, acceleration, torque; ///< For the next step.
    Ref<HingeJoint> hinge;

private:
    void Show(const Pose& pose);
    void Weigh();
    void MountHinge();
    void LimitSpin();
    void KeepOnHinge(const HingeJoint& joint);
    void PlaceCenter();

    Pose pose_;
    Pose previous; ///< Before the last step.
    Pose shown;    ///< What its object read when it was last set or followed.
    std::optional<Vec3> targetPosition;
    std::optional<Quat> targetRotation;

    std::vector<Solid*> solids_;
    Vec3 centerOfMass;
    Vec3 inertiaPerMass;

    bool objectWasMoved = true, movingItsObject = false, showsBlend = false;
    bool teleported = false, solidsLag = false, needsWeighing = true;
};

} // namespace velk
