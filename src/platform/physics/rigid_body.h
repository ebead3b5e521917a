#pragma once

#include <memory>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace velk {

class Body;

enum class ForceMode {
    Force,          ///< Acts through the next step, the less the heavier the body.
    Acceleration,   ///< Acts through the next step, whatever the mass.
    VelocityChange, ///< Acts at once.
};

/// Makes one moving thing of the colliders on its object and below it. A dynamic body obeys forces and contacts; a
/// kinematic one goes where it is moved and yields to nothing. Bodies never sleep, so there is nothing to wake.
///
/// Setting the pose of its object teleports it. Angular velocities are in radians a second, about the world's axes.
class RigidBody : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    float mass() const { return mass_; }
    void setMass(float mass);
    /// Each step divides the velocity by 1 + drag x step.
    float drag() const { return drag_; }
    void setDrag(float drag) { drag_ = drag; }
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag) { angularDrag_ = drag; }
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void setMaxAngularVelocity(float limit) { maxAngularVelocity_ = limit; }
    bool usesGravity() const { return gravity; }
    void setUsesGravity(bool uses) { gravity = uses; }

    bool isKinematic() const { return kinematic; }
    /// A change stops the body, and its contacts end and begin anew.
    void setKinematic(bool isKinematic);
    /// Whether its object shows poses between the steps, outside them. It does by default.
    bool isInterpolated() const { return interpolated; }
    void setInterpolated(bool isInterpolated) { interpolated = isInterpolated; }
    /// While this is off, the body passes through everything and no query or trigger finds it.
    bool detectsCollisions() const { return detects; }
    void setDetectsCollisions(bool detectsCollisions) { detects = detectsCollisions; }

    /// The true pose, as of the last step or teleport.
    Vec3 position() const;
    Quat rotation() const;
    /// These teleport, and call off a move that is pending.
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    /// A kinematic body travels there during the next step and carries what rests on it. A dynamic one is put there at
    /// once and keeps its velocity.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    /// Of a kinematic body, those of its move in the last step; setting them does nothing there, nor do forces.
    Vec3 velocity() const;
    Vec3 angularVelocity() const;
    void setVelocity(Vec3 velocity);
    void setAngularVelocity(Vec3 angularVelocity);
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

private:
    friend class Body;

    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    float maxAngularVelocity_ = 7;
    bool gravity = true;
    bool kinematic = false;
    bool interpolated = true;
    bool detects = true;
    const std::unique_ptr<Body> body; ///< Its part in the simulation.
};

} // namespace velk
