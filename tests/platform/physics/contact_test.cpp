/*
 * Checks what components hear when bodies touch, part or pass through triggers, then the shapes of
 * colliders and the physics queries. A witness component notes each event in a diary owned by the
 * fixture, so the notes remain when the witness and its object are destroyed. Tests set up bodies,
 * run fixed steps and compare the diary, which is emptied at each reading. The collider tests need
 * no diary and probe one shape after another with spheres and rays.
 */
#include "platform/physics/contact.h"

#include "platform/physics/physics.h"
#include "platform/render/mesh.h"
#include "support/bodies.h"

namespace velk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes what it hears into a diary that outlives it.
class Witness : public Component, public ContactListener, public TriggerListener {
public:
    // Must be set before the first event, which Watch does.
    std::vector<std::string>* diary;
    std::function<void(const Contact&)> onBegin = [](const Contact&) {};
    int stays = 0;

    void OnContactBegin(const Contact& contact) override {
        // Noted before onBegin runs, since that may destroy this witness or the other object.
        diary->push_back("begin " + contact.object.name());
        onBegin(contact);
    }
    void OnContactEnd(const Contact& contact) override { diary->push_back("end " + contact.object.name()); }
    void OnTriggerEnter(Collider& other) override { diary->push_back("enter " + other.object().name()); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { diary->push_back("exit " + other.object().name()); }
};

class Contacts : public testing::Test {
protected:
    // Clears the scene while the diary still exists, because dying objects may report the end of
    // their contacts into it.
    ~Contacts() override { Scene::Clear(); }

    Witness& Watch(SceneObject& object) {
        Witness& witness = object.Add<Witness>();
        witness.diary = &diary;
        return witness;
    }
    std::vector<std::string> News() { return std::exchange(diary, {}); }

    std::vector<std::string> diary;
};

TEST_F(Contacts, BothSidesHearOnceWithTheVelocityBeforeTheImpact) {
    SceneObject& floor = MakeFloor();
    RigidBody& ball = MakeBall({3, 1, 0});
    ball.setVelocity({0, -10, 0});
    // The ball falls half a unit to the floor at about 10 per second, and gravity adds some 0.5 in
    // those 0.05 seconds. The relative velocity is the other side's minus the listener's own, so
    // the ball hears +10.5 and the floor -10.5. The normal points towards the listener. The ball's
    // own velocity is already near zero, as the impact has been resolved by then.
    Watch(ball.object()).onBegin = [&](const Contact& contact) {
        EXPECT_EQ(&contact.collider, floor.Get<Collider>());
        EXPECT_THAT(contact.relativeVelocity, IsNear({0, 10.5f, 0}, 0.1f));
        EXPECT_THAT(contact.normal, IsNear(kUp));
        EXPECT_THAT(contact.point, IsNear({3, 0, 0}));
        EXPECT_THAT(ball.velocity(), IsNear({}, 0.06f));
    };
    Watch(floor).onBegin = [](const Contact& contact) {
        EXPECT_THAT(contact.relativeVelocity, IsNear({0, -10.5f, 0}, 0.1f));
        EXPECT_THAT(contact.normal, IsNear(-kUp));
    };
    RunSteps(100);
    // The ball goes on resting for most of the 100 steps, yet each side hears a single begin.
    EXPECT_THAT(News(), ElementsAre("begin Block", "begin Ball"));
    ball.setVelocity({0, 5, 0});
    RunSteps(3);
    EXPECT_THAT(News(), ElementsAre("end Block", "end Ball"));
}

TEST_F(Contacts, EveryWayOfPartingEndsThem) {
    using Parting = void (*)(SceneObject & floor, RigidBody & ball);
    // Covers a collider, body or object that is switched off, moved away or destroyed, on either
    // side. The end must be heard once and still name the other object, even when the witness goes
    // down with its own.
    const Parting partings[] = {
        [](SceneObject& floor, RigidBody&) { floor.Get<Collider>()->setEnabled(false); },
        [](SceneObject& floor, RigidBody&) { floor.Get<Collider>()->DestroyNow(); },
        [](SceneObject& floor, RigidBody&) { floor.setActive(false); },
        [](SceneObject& floor, RigidBody&) { floor.Destroy(); },
        [](SceneObject& floor, RigidBody&) {
            floor.setPosition({0, -9, 0});
        },
        [](SceneObject&, RigidBody& ball) { ball.setKinematic(true); },
        [](SceneObject&, RigidBody& ball) { ball.setDetectsCollisions(false); },
        [](SceneObject&, RigidBody& ball) { ball.DestroyNow(); },
        [](SceneObject&, RigidBody& ball) { ball.object().DestroyNow(); },
    };
    for (const Parting& part : partings) {
        SceneObject& floor = MakeFloor();
        RigidBody& ball = MakeBall({0, 0.5f, 0});
        Watch(ball.object());
        RunSteps(2);
        part(floor, ball);
        RunSteps(2);
        EXPECT_THAT(News(), ElementsAre("begin Block", "end Block")) << &part - partings;
        Scene::Clear();
    }
}

TEST_F(Contacts, AListenerMayDestroyEitherSide) {
    for (bool itself : {true, false}) {
        MakeFloor();
        SceneObject& ball = MakeBall({0, 0.5f, 0}).object();
        Watch(ball).onBegin = [&](const Contact& contact) { (itself ? ball : contact.object).DestroyNow(); };
        // A second witness on the same ball. The diary still holds a single begin and end, so
        // nobody is told of a begin after the first witness has destroyed a side.
        Watch(ball);
        RunSteps(3);
        EXPECT_THAT(News(), ElementsAre("begin Block", "end Block"));
        Scene::Clear();
    }
}

TEST_F(Contacts, ABodyHearsOfTheCollidersBelowIt) {
    MakeFloor();
    // The witness sits beside the body on the cart, while the collider that touches the floor
    // belongs to its child.
    Watch(
        MakeFromYaml("{name: Cart, RigidBody: , children: [{name: Wheel, position: [0, 0.5, 0], SphereCollider: }]}"));
    RunSteps(2);
    EXPECT_THAT(News(), ElementsAre("begin Block"));
}

TEST_F(Contacts, ATriggerNoticesBodiesOfBothKindsAndStopsNone) {
    MakeFloor();
    SceneObject& volume = MakeBlock({0, 1, 0}, {4, 4, 0.02f});
    volume.Get<Collider>()->setTrigger(true);
    const Witness& witness = Watch(volume);
    RigidBody& ball = MakeBall({0, 2, -3});
    // At 60 per second the ball moves 1.2 in a step, from z = -0.6 to 0.6. With its radius of 0.5
    // it overlaps the thin volume at neither place, so the crossing must be found along the way.
    ball.setVelocity({0, 0, 60});
    RunSteps(10);
    EXPECT_THAT(News(), ElementsAre("enter Ball", "exit Ball"));
    EXPECT_EQ(ball.velocity().z, 60);

    const int staysBefore = witness.stays;
    ball.setKinematic(true);
    ball.setPosition({0, 2, 0});
    RunSteps(5);
    // The first of the five steps reports the entry, the other four a stay.
    EXPECT_EQ(witness.stays - staysBefore, 4);
    volume.Get<Collider>()->setEnabled(false);
    // No step has run since the collider was disabled, so the exit is reported at once.
    EXPECT_THAT(News(), ElementsAre("enter Ball", "exit Ball"));
}

struct Specimen {
    const char* collider;
    Vec3 extents; ///< On an object scaled by (1, 2, -3).
};

const Specimen kSpecimens[] = {
    {"BoxCollider: {size: [2, 1, 1]}", {1, 1, 1.5f}},
    {"SphereCollider: {radius: 1}", {3, 3, 3}},
    {"CapsuleCollider: {radius: 0.25, height: 5}", {0.75f, 5, 0.75f}},
    {"CapsuleCollider: {radius: 0.25, height: 5, axis: z}", {0.5f, 0.5f, 7.5f}},
    {"CapsuleCollider: {radius: 0.5, height: 1, axis: x}", {1.5f, 1.5f, 1.5f}},
    {"MeshCollider: {mesh: Meshes/Cube}", {0.5f, 1, 1.5f}},
    {"MeshCollider: {mesh: Meshes/Cube, convex: true}", {0.5f, 1, 1.5f}},
};

SceneObject& Make(const Specimen& specimen) {
    // Leaves the new specimen alone in the scene, so the probes cannot hit an earlier one.
    Scene::Clear();
    return MakeFromYaml(fmt::format("{{name: It, position: [5, 6, 7], scale: [1, 2, -3], {}}}", specimen.collider));
}

TEST(Colliders, FollowTheScaleOfTheirObject) {
    for (const Specimen& specimen : kSpecimens) {
        SCOPED_TRACE(specimen.collider);
        const Vec3 center = Make(specimen).position();
        for (Vec3 axis : {kRight, kUp, kForward}) {
            const Vec3 surface = center + axis * specimen.extents;
            // The probe's centre is 1 away from the expected surface, so the two radii hold the
            // surface to within 0.005.
            EXPECT_TRUE(Physics::CheckSphere(surface + axis, 1.005f));
            EXPECT_FALSE(Physics::CheckSphere(surface + axis, 0.995f));
            const auto hit = Physics::CastRay({surface + axis * 4.f, -axis}, 100);
            ASSERT_TRUE(hit);
            EXPECT_NEAR(hit->distance, 4, 0.01f);
            EXPECT_THAT(hit->normal, IsNear(axis, 0.01f));
        }
    }
}

TEST(Colliders, KnowTheirBoundsInEditMode) {
    Scene::SetMode(Scene::Mode::Edit);
    for (const Specimen& specimen : kSpecimens) {
        SceneObject& object = Make(specimen);
        // A quarter turn swaps the extents along x and z, and the bounds must follow without a
        // step.
        object.setEuler({0, 90, 0});
        const Bounds bounds = object.Get<Collider>()->bounds();
        EXPECT_THAT(bounds.center, IsNear({5, 6, 7}));
        EXPECT_THAT(bounds.extents, IsNear({specimen.extents.z, specimen.extents.y, specimen.extents.x}));
    }
}

TEST(Queries, FindTheNearestSolidOnTheLayersAsked) {
    Collider* floor = MakeFloor().Get<Collider>();
    SceneObject& shelf = MakeBlock({0, 2, 0}, {3, 0.5f, 3}, {30, 0, 0});
    shelf.setLayer(11);
    MakeBlock({0, 4, 0}, Vec3(1)).Get<Collider>()->setTrigger(true);
    RigidBody& ball = MakeBall({0.1f, 6, 0});

    // Starts inside the ball, whose own collider is not reported, and passes through the trigger
    // on its way to the shelf.
    const Ray down{ball.position(), -kUp};
    EXPECT_EQ(Physics::CastRay(down, 10)->collider, shelf.Get<Collider>());
    EXPECT_THAT(Physics::CastRay(down, 10)->normal, IsNear(shelf.up(), 0.001f));
    EXPECT_EQ(Physics::CastRay(down, 10, LayerMask::Of(0))->collider, floor);
    // Three units down from y = 6 reach y = 3, above the shelf but inside the trigger's column, so
    // neither is hit.
    EXPECT_FALSE(Physics::CastRay(down, 3));

    EXPECT_THAT(Physics::OverlapSphere({0, 3, 0}, 3.1f, LayerMask::Of(0)),
                ElementsAre(floor, ball.object().Get<Collider>()));
    ball.object().setPosition({50, 6, 0});
    // The ball would touch this sphere at its old place. Queries must see the move before any step
    // has run.
    EXPECT_THAT(Physics::OverlapSphere({0, 5, 0}, 1), IsEmpty());
}

} // namespace
} // namespace velk
