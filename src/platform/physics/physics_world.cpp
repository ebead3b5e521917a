/*
 * Runs the steps of the simulation and looks up solids by place. Changes to colliders are queued,
 * and CatchUp takes them in before a step or a query, filing each solid in the trigger tree, the
 * fixed tree or the moving list. A step is split into sub-steps that find contacts, accelerate,
 * solve, advance the bodies and then look for triggers; listeners are told once, at the end. The
 * vectors nearby, neighbours, candidates and touches are shared working space, so a lookup
 * overwrites the result of the one before.
 */
#include "platform/physics/physics_world.h"

#include "platform/physics/body.h"
#include "platform/physics/collider.h"

namespace velk {
namespace {

bool Intersect(const Bounds& a, const Bounds& b) {
    const Vec3 gap = glm::abs(a.center - b.center) - a.extents - b.extents;
    // A positive gap along one axis is enough to keep two boxes apart; a gap of 0 counts as
    // touching.
    return std::max({gap.x, gap.y, gap.z}) <= 0;
}

/// Each two solids are tested once. Of two dynamic ones a sphere takes the turn, to have all its touches in one hand.
bool Leads(const Solid& dynamic, const Solid& other) {
    if (dynamic.body == other.body) return false;
    // Only dynamic solids search for contacts, so against anything else this one has to take the
    // turn.
    if (!other.isDynamic()) return true;
    if (dynamic.shape->isSphere() != other.shape->isSphere()) return dynamic.shape->isSphere();
    return dynamic.id < other.id;
}

} // namespace

void PhysicsWorld::Add(Collider& collider) {
    collider.solid = std::make_unique<Solid>(collider, nextId++);
    Refit(*collider.solid);
}

void PhysicsWorld::Remove(Collider& collider) {
    // The collider gives up its solid before listeners are called, but the solid lives until the
    // end of this function because its id is still needed.
    const std::unique_ptr<Solid> solid = std::move(collider.solid);
    Unfile(*solid);
    meetings.EndAll(Meetings::Kind::Contact, solid->id);
    meetings.EndAll(Meetings::Kind::Trigger, solid->id);
}

void PhysicsWorld::Refit(Solid& solid) {
    // The flag keeps a solid from being queued twice, however many changes come before the next
    // CatchUp.
    if (!std::exchange(solid.isStale, true)) stale.emplace_back(solid.collider);
}

void PhysicsWorld::Add(Body& body) {
    bodies.push_back(&body);
    for (Collider* collider : body.owner.object().GetAllBelow<Collider>()) collider->NoteChange();
}

void PhysicsWorld::Remove(Body& body) {
    std::erase(bodies, &body);
    // Unfile detaches each solid from the body, so the loop walks a copy of the list.
    for (Solid* solid : std::vector(body.solids())) {
        Unfile(*solid);
        Refit(*solid);
    }
}

void PhysicsWorld::NoteChangeOfKind(Body& body) {
    // Ending contacts calls listeners, which may destroy colliders. An id can still be looked up
    // after that, where a pointer to a solid could not be followed.
    std::vector<Solid::Id> ids;
    for (Solid* solid : body.solids()) {
        Refit(*solid);
        ids.push_back(solid->id);
    }
    for (Solid::Id id : ids) meetings.EndAll(Meetings::Kind::Contact, id);
}

void PhysicsWorld::File(Solid& solid) {
    if (solid.body) solid.body->Attach(solid);
    // A trigger goes into its own tree even when it has a body. Other solids go into the fixed
    // tree if they have none, and into the moving list if they do.
    solid.tree = solid.collider.isTrigger() ? &triggers : solid.body ? nullptr : &fixed;
    if (solid.tree)
        solid.leaf = solid.tree->Insert(solid, solid.bounds);
    else
        moving.insert(std::ranges::upper_bound(moving, solid.id, {}, &Solid::id), &solid);
}

void PhysicsWorld::Unfile(Solid& solid) {
    if (BoundsTree* tree = std::exchange(solid.tree, nullptr)) tree->Remove(solid.leaf);
    if (Body* body = std::exchange(solid.body, nullptr)) {
        body->Detach(solid);
        std::erase(moving, &solid);
    }
}

void PhysicsWorld::CatchUp() {
    for (Body* body : bodies) {
        body->FollowObject();
        body->CarrySolids();
    }
    for (Collider* collider : stale) {
        Solid* solid = collider ? collider->solid.get() : nullptr;
        // Passes over colliders that are gone or were removed since, and second entries for one
        // that was removed and added again.
        if (!solid || !std::exchange(solid->isStale, false)) continue;
        Unfile(*solid);
        solid->Fit();
        File(*solid);
    }
    stale.clear();
}

void PhysicsWorld::AddMovingAndSort(const Bounds& bounds) {
    for (Solid* solid : moving)
        if (Intersect(solid->bounds, bounds) && solid->isTangible()) nearby.push_back(solid);
    std::ranges::sort(nearby, {}, &Solid::id);
}

void PhysicsWorld::GatherNear(const Bounds& bounds) {
    nearby.clear();
    fixed.Find(bounds, nearby);
    AddMovingAndSort(bounds);
}

const std::vector<Solid*>& PhysicsWorld::SolidsIn(const Bounds& bounds) {
    CatchUp();
    GatherNear(bounds);
    return nearby;
}

const std::vector<Solid*>& PhysicsWorld::SolidsAlong(Vec3 from, Vec3 to) {
    CatchUp();
    nearby.clear();
    fixed.FindAlong(from, to, nearby);
    // Moving solids are tested against the box around the whole line, so some that lie well off it
    // are listed too.
    AddMovingAndSort(Bounds::Between(glm::min(from, to), glm::max(from, to)));
    return nearby;
}

void PhysicsWorld::BeforeSteps() {
    for (Body* body : bodies) body->ShowTruePose();
}

void PhysicsWorld::AfterSteps(float blend) {
    for (Body* body : bodies) body->ShowBlend(blend);
}

void PhysicsWorld::Simulate(float step) {
    CatchUp();
    for (Body* body : bodies) body->BeginStep(step);
    for (int index = 0; index < subSteps; ++index) RunSubStep(step, index);
    for (Body* body : bodies) body->EndStep();
    meetings.Report();
}

void PhysicsWorld::RunSubStep(float step, int index) {
    const float seconds = step / static_cast<float>(subSteps);
    for (Solid* solid : moving)
        if (solid->isDynamic() && solid->isTangible()) FindContacts(*solid);
    for (Body* body : bodies) {
        body->Accelerate(step, subSteps);
        if (const HingeJoint* hinge = body->activeHinge()) solver.Add(*hinge, body->motion);
    }
    solver.Solve(seconds);
    // The second value is the share of the step that is done: with two sub-steps, 0.5 and then 1.
    for (Body* body : bodies) body->Advance(seconds, static_cast<float>(index + 1) / static_cast<float>(subSteps));
    for (Solid* solid : moving)
        if (solid->isTangible()) FindTriggers(*solid);
}

void PhysicsWorld::FindContacts(Solid& solid) {
    neighbours.clear();
    candidates.clear();
    GatherNear(solid.bounds);
    for (Solid* other : nearby)
        if (Leads(solid, *other)) Meet(solid, *other);
    // The touches with all neighbours are smoothed together, so they must all be gathered before
    // any is handed on.
    solid.shape->isSphere() ? Seams::SmoothForSphere(candidates) : Seams::SmoothForSlider(candidates);
    for (int neighbour = 0; neighbour < std::ssize(neighbours); ++neighbour) Bear(solid, neighbour);
}

/// Notes the other as a neighbour, and its touches as candidates, if the two are near.
void PhysicsWorld::Meet(Solid& solid, Solid& other) {
    touches.clear();
    solid.shape->FindTouches(solid.pose, *other.shape, other.pose, touches);
    // A pair already on record goes on even without touches, so that its patch is brought up to
    // date.
    if (touches.empty() && !meetings.Find(Meetings::Kind::Contact, solid, other)) return;

    Meeting& meeting = meetings.Open(Meetings::Kind::Contact, solid, other);
    // A point that a sphere has rolled off would trip it, so only other shapes remember theirs.
    if (solid.shape->isSphere() || solid.body->wasTeleported()) meeting.patch.Clear();
    if (!solid.shape->isSphere()) {
        meeting.patch.Update(touches, solid.pose, other.pose);
        touches.clear();
        meeting.patch.List(touches);
    }
    // Being seen in one sub-step is enough for the whole step, so a later one without touches must
    // not clear the mark.
    meeting.goesOn |= !touches.empty();
    for (const ContactPoint& touch : touches) {
        // Positive when the two are closing: a ball falling at 3 onto a floor at rest, with the
        // normal up, gives (0 + 3) x 1 = 3.
        const float approach = Dot(other.VelocityAt(touch.point) - solid.VelocityAt(touch.point), touch.normal);
        // The index is the place that the neighbour takes when it is pushed below.
        candidates.push_back({touch, approach, static_cast<int>(neighbours.size())});
    }
    neighbours.push_back({&other, &meeting});
}

/// Hands the solver what is left of the touches with one neighbour.
void PhysicsWorld::Bear(Solid& solid, int neighbour) {
    const auto [other, meeting] = neighbours[neighbour];
    touches.clear();
    for (const Seams::Candidate& candidate : candidates)
        if (candidate.other == neighbour && candidate.touch.distance <= ContactPoint::kContact)
            touches.push_back(candidate.touch);
    if (touches.empty()) return meeting->patch.Clear();

    // Other shapes updated their patch in Meet; a sphere does so only now, from the smoothed
    // touches.
    if (solid.shape->isSphere()) meeting->patch.Update(touches, solid.pose, other->pose);
    // Set once for the life of the meeting, and before the solver runs, so that it holds the
    // velocities from before the impact.
    if (!meeting->impact) meeting->impact = {touches[0].point, touches[0].normal, other->velocity() - solid.velocity()};
    solver.Add(meeting->patch, solid.body->motion, other->body ? &other->body->motion : nullptr,
               solid.collider.material().MixedWith(other->collider.material()));
}

void PhysicsWorld::FindTriggers(Solid& solid) {
    nearby.clear();
    triggers.Find(solid.bounds, nearby);
    // A trigger does not notice solids of its own body. It is named first in the pair, which keeps
    // the key the same from step to step.
    for (const Solid* trigger : nearby)
        if (trigger->body != solid.body && trigger->isTangible() &&
            solid.shape->Overlaps(solid.pose, *trigger->shape, trigger->pose))
            meetings.Open(Meetings::Kind::Trigger, *trigger, solid).goesOn = true;
}

} // namespace velk
