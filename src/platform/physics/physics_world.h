#pragma once

#include <vector>

#include "platform/physics/meetings.h"
#include "platform/physics/seams.h"
#include "platform/scene/scene.h"

namespace velk {

/// Runs the simulation. Its work in a step grows with the bodies alone: the static world is only ever looked up.
class PhysicsWorld : public FrameSystem {
public:
    static PhysicsWorld& Shared() { return Scene::System<PhysicsWorld>(); }

    /// In a whole step, a falling ball could get half way through a floor and come out below.
    int subSteps = 2;

    void BeforeSteps() override;
    void Simulate(float step) override;
    void AfterSteps(float blend) override;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Has it fitted anew before it is next needed.
    void Refit(Solid& solid);
    void Add(Body& body);
    void Remove(Body& body);
    void NoteChangeOfKind(Body& body);
    int bodyCount() const { return static_cast<int>(bodies.size()); }

    /// The tangible solids that may reach into the bounds or onto the line, oldest first, until the next call.
    const std::vector<Solid*>& SolidsIn(const Bounds& bounds);
    const std::vector<Solid*>& SolidsAlong(Vec3 from, Vec3 to);

private:
    /// A solid that the one in hand is near to.
    struct Neighbour {
        Solid* solid;
        Meeting* meeting;
    };

    /// Takes in what game code has changed.
    void CatchUp();
    void File(Solid& solid);
    void Unfile(Solid& solid);
    void GatherNear(const Bounds& bounds);
    void AddMovingAndSort(const Bounds& bounds);

    void RunSubStep(float step, int index);
    void FindContacts(Solid& solid);
    void Meet(Solid& solid, Solid& other);
    void Bear(Solid& solid, int neighbour);
    void FindTriggers(Solid& solid);

    std::vector<Body*> bodies;
    std::vector<Solid*> moving; ///< The solid colliders of bodies, oldest first.
    BoundsTree fixed, triggers;
    std::vector<Ref<Collider>> stale;
    Solid::Id nextId = 0;
    Meetings meetings;
    Solver solver;

    // Kept only so that a step does not allocate.
    std::vector<Solid*> nearby;
    std::vector<Neighbour> neighbours;
    std::vector<Seams::Candidate> candidates;
    std::vector<ContactPoint> touches;
};

} // namespace velk
