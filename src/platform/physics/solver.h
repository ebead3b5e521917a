#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/physics/motion.h"
#include "platform/physics/physics_material.h"
#include "platform/physics/shape.h"

class btPersistentManifold;

namespace velk {

class HingeJoint;

/// Up to four points at which two solids bear on each other. Kept from one sub-step to the next, they give a box a
/// whole face to stand on where a test finds one point at a time, and the solver its last answer to start from.
class Patch {
public:
    Patch();
    ~Patch();

    /// Adds the touches, and forgets the points that have drifted apart.
    void Update(std::span<const ContactPoint> touches, const Pose& own, const Pose& other);
    void Clear();
    /// Appends them to `touches`.
    void List(std::vector<ContactPoint>& touches) const;

private:
    friend class Solver;
    std::unique_ptr<btPersistentManifold> manifold;
};

/// Finds the velocities that satisfy the contacts and hinges of one sub-step. Overlaps are undone by moving the bodies
/// apart, never by giving them speed. Bodies that do not meet have no effect on each other, down to the last bit.
class Solver {
public:
    Solver();
    ~Solver();

    /// `other` is null for the static world. All that is added must stay in place until it is solved.
    void Add(Patch& patch, Motion& own, Motion* other, const PhysicsMaterial& material);
    void Add(const HingeJoint& hinge, Motion& motion);
    /// Starts from the velocities as they are now, changes the motions, and forgets what was added.
    void Solve(float seconds);

private:
    class Hinge;
    struct Work;
    std::unique_ptr<Work> work;
};

} // namespace velk
