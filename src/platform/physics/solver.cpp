#include "platform/physics/solver.h"

#include <btBulletDynamicsCommon.h>

#include <deque>

#include "platform/physics/bullet_math.h"
#include "platform/physics/hinge_joint.h"

namespace velk {
namespace {

/// The sum of the squared changes of impulse in a round below which a group of bodies counts as solved.
constexpr float kSettled = 1e-9f;

btContactSolverInfo Tuning(float seconds) {
    btContactSolverInfo tuning;
    tuning.m_timeStep = seconds;
    // Enough for a see-saw that is many times lighter than the ball on it.
    tuning.m_numIterations = 24;
    // Friction then acts along two directions across the normal, and so holds against sliding in
    // any direction of the surface.
    tuning.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    // A lone ball on the ground has its answer after a few rounds; a see-saw under one takes all of them.
    tuning.m_leastSquaresResidualThreshold = kSettled;
    // The impulses that a Patch has kept are taken over whole as the first guess.
    tuning.m_warmstartingFactor = 1;
    // By default a shallow overlap is turned into velocity, which makes a ball hop.
    tuning.m_splitImpulsePenetrationThreshold = 0;
    // The share of an overlap, beyond the slop, that one sub-step undoes: of 0.0105, about 0.8 *
    // (0.0105 - 0.0005) = 0.008.
    tuning.m_erp2 = 0.8f;
    // What rests sinks in this far, and so stays in touch.
    tuning.m_linearSlop = 0.0005f;
    // Slower impacts do not bounce, so that bouncing comes to an end.
    tuning.m_restitutionVelocityThreshold = 2;
    return tuning;
}

} // namespace

// Points are dropped once they part by more than kNear. The large last value keeps the solver from
// skipping any point for its distance.
Patch::Patch()
    : manifold(std::make_unique<btPersistentManifold>(nullptr, nullptr, 0, ContactPoint::kNear, BT_LARGE_FLOAT)) {}
Patch::~Patch() = default;

void Patch::Update(std::span<const ContactPoint> touches, const Pose& own, const Pose& other) {
    // Recomputes the kept points from their places on the two solids at the new poses, and drops
    // those that have lifted off or slid too far. It comes first, so that new touches are matched
    // only with points that still hold.
    if (manifold->getNumContacts() > 0) manifold->refreshContactPoints(ToBullet(own), ToBullet(other));
    for (const ContactPoint& touch : touches) {
        // The touch lies on the other's surface; this is its partner on our own. With a floor at y
        // = 0 and a distance of -0.001, it is at y = -0.001.
        const Vec3 onOwn = touch.point + touch.normal * touch.distance;
        btManifoldPoint point(ToBullet(own.PointToLocal(onOwn)), ToBullet(other.PointToLocal(touch.point)),
                              ToBullet(touch.normal), touch.distance);
        // The constructor fills in only the local places, but the solver and List read these.
        point.m_positionWorldOnA = ToBullet(onOwn);
        point.m_positionWorldOnB = ToBullet(touch.point);
        // A stored point close by counts as the same one, and replacing it keeps its impulses for
        // the next solve. Otherwise it is added, and if there are already four, Bullet chooses
        // which to give up, holding on to the deepest and a wide area.
        if (const int known = manifold->getCacheEntry(point); known >= 0)
            manifold->replaceContactPoint(point, known);
        else
            manifold->addManifoldPoint(point);
    }
}

void Patch::Clear() {
    manifold->clearManifold();
}

void Patch::List(std::vector<ContactPoint>& touches) const {
    for (int i = 0; i < manifold->getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold->getContactPoint(i);
        touches.push_back(
            {FromBullet(point.m_positionWorldOnB), FromBullet(point.m_normalWorldOnB), point.m_distance1});
    }
}

/// Bullet's hinge notices a limit only once it is passed; this one brakes in the sub-step that would pass it.
class Solver::Hinge : public btHingeConstraint {
public:
    Hinge(btRigidBody& body, const HingeJoint& joint, const Pose& center)
        : btHingeConstraint(body, ToBullet(center.PointToLocal(joint.mount->point)),
                            ToBullet(Inverse(center.rotation) * joint.mount->direction)),
          joint(joint),
          angle(joint.mount->AngleOf(center.rotation)) {
        setUseFrameOffset(false);
    }

    // The solver sets aside this many rows, so the conditions must match those in getInfo2. A
    // hinge with motor and limits has 5 + 1 + 2 = 8.
    void getInfo1(btConstraintInfo1* info) override {
        info->m_numConstraintRows = kPinningRows + (joint.motor ? 1 : 0) + (joint.limits ? 2 : 0);
        info->nub = 0;
    }

    // The base class has no motor or limit of its own switched on, so it fills just the pinning
    // rows; the others follow them.
    void getInfo2(btConstraintInfo2* info) override {
        btHingeConstraint::getInfo2(info);
        int at = kPinningRows * info->rowskip;
        // Each row asks for a speed about the axis, reached with an impulse between the two
        // bounds.
        const auto addRow = [&](float degreesPerSecond, float leastImpulse, float greatestImpulse) {
            for (int axis = 0; axis < 3; ++axis) info->m_J1angularAxis[at + axis] = joint.mount->direction[axis];
            info->m_constraintError[at] = Radians(degreesPerSecond);
            info->m_lowerLimit[at] = leastImpulse;
            info->m_upperLimit[at] = greatestImpulse;
            at += info->rowskip;
        };
        // A force over one sub-step is an impulse: 6 at 120 sub-steps a second gives at most 0.05
        // either way.
        if (const auto& motor = joint.motor)
            addRow(motor->targetVelocity, -motor->force / info->fps, motor->force / info->fps);
        // The speed is the one that would just reach the limit in this sub-step, and the impulse
        // can only push away from it. With min at -30, the angle at -29 and 100 sub-steps a
        // second, the row demands at least -100 degrees a second: -50 is left alone, -200 is
        // braked to -100. Past the limit, at -31, it demands +100 and so turns back.
        if (const auto& limits = joint.limits) {
            addRow((limits->min - angle) * info->fps, 0, SIMD_INFINITY);
            addRow((limits->max - angle) * info->fps, -SIMD_INFINITY, 0);
        }
    }

private:
    static constexpr int kPinningRows = 5;

    const HingeJoint& joint;
    const float angle;
};

struct Solver::Work {
    /// Bullet's stand-in for the motion, for this sub-step.
    btRigidBody& Enlist(Motion& motion) {
        const auto index = static_cast<std::size_t>(std::ranges::find(motions, &motion) - motions.begin());
        if (index < motions.size()) return standIns[index];
        motions.push_back(&motion);
        // Flags of 0 turn off the gyroscopic force that Bullet gives a new body by default.
        if (index == standIns.size()) standIns.emplace_back(0, nullptr, nullptr).setFlags(0);

        btRigidBody& body = standIns[index];
        // The mass must be set before the transform, which works out the inertia in world space
        // from it.
        body.setMassProps(motion.mass, ToBullet(motion.inertia));
        // Must follow setMassProps, which marks a mass of 0 as static. The solver reads the
        // velocity of a kinematic body, but takes a static one to be at rest.
        body.setCollisionFlags(motion.mass > 0 ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setWorldArrayIndex(static_cast<int>(index));
        body.setCenterOfMassTransform(ToBullet(motion.center));
        bodies.push_back(&body);
        return body;
    }

    /// The bodies that bear on each other, whether directly or through others, with their contacts and hinges.
    struct Island {
        std::vector<btCollisionObject*> bodies;
        std::vector<btPersistentManifold*> manifolds;
        std::vector<btTypedConstraint*> constraints;
    };

    /// Each is solved alone, so that it stops as soon as it has settled. Kinematic bodies and the world join none,
    /// but stand in every island that touches them.
    std::vector<Island> Islands() const {
        // Every motion starts as its own leader, and each contact between two moving bodies joins
        // their groups. Contacts 0-1 and 1-2 make 1 lead 0 and 2 lead 1, so all three end up under
        // 2.
        std::vector<std::size_t> leader(motions.size());
        for (std::size_t i = 0; i < leader.size(); ++i) leader[i] = i;
        const auto lead = [&](std::size_t i) {
            while (leader[i] != i) i = leader[i] = leader[leader[i]];
            return i;
        };
        // The world must be ruled out first, as it has no motion and its index is -1.
        const auto isMoving = [&](const btCollisionObject* body) {
            return body != &world && motions[static_cast<std::size_t>(body->getWorldArrayIndex())]->mass > 0;
        };
        const auto indexOf = [](const btCollisionObject* body) {
            return static_cast<std::size_t>(body->getWorldArrayIndex());
        };
        for (const btPersistentManifold* manifold : manifolds)
            if (isMoving(manifold->getBody0()) && isMoving(manifold->getBody1()))
                leader[lead(indexOf(manifold->getBody0()))] = lead(indexOf(manifold->getBody1()));

        std::vector<Island> islands;
        std::vector<int> islandOf(motions.size(), -1);
        const auto islandFor = [&](const btCollisionObject* body) -> Island& {
            // Only a group's leader has an entry here. The reference returned lasts until the next
            // new island, which may move the others.
            int& index = islandOf[lead(indexOf(body))];
            if (index < 0) {
                index = static_cast<int>(islands.size());
                islands.emplace_back();
            }
            return islands[static_cast<std::size_t>(index)];
        };
        const auto take = [](Island& island, btCollisionObject* body) {
            if (std::ranges::find(island.bodies, body) == island.bodies.end()) island.bodies.push_back(body);
        };
        for (btPersistentManifold* manifold : manifolds) {
            btCollisionObject* const pair[] = {const_cast<btCollisionObject*>(manifold->getBody0()),
                                               const_cast<btCollisionObject*>(manifold->getBody1())};
            // Between what no contact can move, there is nothing to solve.
            if (!isMoving(pair[0]) && !isMoving(pair[1])) continue;
            // A kinematic body can be either one of the pair, and has no island of its own to look
            // up.
            Island& island = islandFor(isMoving(pair[0]) ? pair[0] : pair[1]);
            for (btCollisionObject* body : pair)
                if (body != &world) take(island, body);
            island.manifolds.push_back(manifold);
        }
        for (btTypedConstraint* constraint : constraints) {
            if (!isMoving(&constraint->getRigidBodyA())) continue;
            Island& island = islandFor(&constraint->getRigidBodyA());
            take(island, &constraint->getRigidBodyA());
            island.constraints.push_back(constraint);
        }
        return islands;
    }

    btSequentialImpulseConstraintSolver solver;
    // Has no mass and is not kinematic, so the solver treats it as fixed.
    btRigidBody world{0, nullptr, nullptr};
    std::deque<btRigidBody> standIns;
    std::deque<Hinge> hinges;

    std::vector<Motion*> motions;
    std::vector<btCollisionObject*> bodies;
    std::vector<btPersistentManifold*> manifolds;
    std::vector<btTypedConstraint*> constraints;
};

Solver::Solver() : work(std::make_unique<Work>()) {}
Solver::~Solver() = default;

void Solver::Add(Patch& patch, Motion& own, Motion* other, const PhysicsMaterial& material) {
    btPersistentManifold& manifold = *patch.manifold;
    btRigidBody& first = work->Enlist(own);
    manifold.setBodies(&first, other ? &work->Enlist(*other) : &work->world);
    // Set at each Add, since Update puts in fresh points that know nothing of the material.
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        manifold.getContactPoint(i).m_combinedFriction = material.friction;
        manifold.getContactPoint(i).m_combinedRestitution = material.bounce;
    }
    work->manifolds.push_back(&manifold);
}

void Solver::Add(const HingeJoint& hinge, Motion& motion) {
    work->constraints.push_back(&work->hinges.emplace_back(work->Enlist(motion), hinge, motion.center));
}

void Solver::Solve(float seconds) {
    Work& w = *work;
    if (w.bodies.empty()) return;
    // Read here and not in Enlist, so that a change of velocity after Add still counts.
    for (std::size_t i = 0; i < w.motions.size(); ++i) {
        w.standIns[i].setLinearVelocity(ToBullet(w.motions[i]->velocity));
        w.standIns[i].setAngularVelocity(ToBullet(w.motions[i]->spin));
    }
    const btContactSolverInfo tuning = Tuning(seconds);
    for (Work::Island& island : w.Islands())
        w.solver.solveGroup(island.bodies.data(), static_cast<int>(island.bodies.size()), island.manifolds.data(),
                            static_cast<int>(island.manifolds.size()), island.constraints.data(),
                            static_cast<int>(island.constraints.size()), tuning, nullptr, nullptr);
    for (std::size_t i = 0; i < w.motions.size(); ++i) {
        Motion& motion = *w.motions[i];
        // The solver gives no impulse to what has no mass, so its motion is left exactly as it
        // was.
        if (motion.mass == 0) continue;
        // The transform has changed only by what pushed overlaps apart; the new velocity has not
        // moved the body yet.
        motion.center = FromBullet(w.standIns[i].getWorldTransform());
        motion.velocity = FromBullet(w.standIns[i].getLinearVelocity());
        motion.spin = FromBullet(w.standIns[i].getAngularVelocity());
    }
    // These point to things that need not exist after this call. The constraints go before the
    // hinges that they point to.
    w.motions.clear();
    w.bodies.clear();
    w.manifolds.clear();
    w.constraints.clear();
    w.hinges.clear();
}

} // namespace velk
