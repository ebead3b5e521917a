/*
 * Compares simulated bodies with results worked out by hand: forces, drag, friction, bounce,
 * resting stacks, moving platforms, interpolation and hinges. Most tests place a few bodies, run
 * fixed steps of 0.02 seconds and compare speeds or places with a formula. Interpolation is
 * checked through frames, which come at a different rate from the steps, with work hooked into
 * each step by a helper component. The determinism test asks for equal results down to the last
 * bit.
 */
#include "platform/physics/hinge_joint.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh.h"
#include "support/bodies.h"

namespace velk {
namespace {

constexpr float g = Physics::kGravity;

class EachStep : public Component {
public:
    // Must be filled before the first step, as calling an empty function throws.
    std::function<void()> work;
    void OnStep() override { work(); }
};

void InEachStep(std::function<void()> work) {
    SceneObject::Create("Stepper").Add<EachStep>().work = std::move(work);
}

RigidBody& MakePlatform(Vec3 center, Vec3 size) {
    RigidBody& platform = MakeCrate(center, size);
    platform.setKinematic(true);
    return platform;
}

TEST(RigidBody, ForcesActForOneStepAndDragDivides) {
    RigidBody& ball = MakeBall({});
    ball.AddForce({10, 0, 0});
    ball.AddForce({0, 0, 10}, ForceMode::Acceleration);
    ball.AddForce({0, 3, 0}, ForceMode::VelocityChange);
    ball.AddTorque({0, 5, 0});
    RunSteps(50);
    // The ball's mass is 5, so a force of 10 gives 10 / 5 * 0.02 = 0.04. The acceleration ignores
    // the mass and the velocity change ignores the step too. Had the force lasted all 50 steps, it
    // would have given 2.
    EXPECT_THAT(ball.velocity(), IsNear({10 / 5.f * kStep, 3 - g, 10 * kStep}));
    // A solid ball's inertia is 0.4 * 5 * 0.5 squared = 0.5, so a torque of 5 gives 5 / 0.5 * 0.02
    // = 0.2.
    EXPECT_THAT(ball.angularVelocity(), IsNear({0, 5 / (0.4f * 5 * 0.25f) * kStep, 0}));

    ball.setUsesGravity(false);
    ball.setDrag(2);
    ball.setAngularDrag(4);
    ball.setVelocity({8, 0, 0});
    ball.setAngularVelocity({0, 0, 6});
    RunSteps(10);
    // A drag of 2 over a step of 0.02 divides the speed by 1.04 each time.
    EXPECT_THAT(ball.velocity(), IsNear({8 / std::pow(1.04f, 10.f), 0, 0}));
    EXPECT_THAT(ball.angularVelocity(), IsNear({0, 0, 6 / std::pow(1.08f, 10.f)}));

    ball.setAngularDrag(0);
    ball.setAngularVelocity({100, 0, 0});
    RunSteps(1);
    // With its drag off, a spin of 100 is cut to the limit within one step.
    EXPECT_THAT(ball.angularVelocity(), IsNear({53, 0, 0}));
}

TEST(RigidBody, ABallRollsDownASlopeAndSlidesDownIce) {
    for (float angle : {5.f, 20.f, 40.f})
        for (bool icy : {false, true}) {
            Scene::Clear();
            SceneObject& slope = MakeBlock({}, {10, 1, 100}, {angle, 0, 0});
            // Taking the minimum matters: averaged with the ball's own friction, a slope of zero
            // friction would still grip.
            if (icy) slope.Get<Collider>()->setMaterial({.friction = 0, .takesMinimum = true});
            RigidBody& ball = MakeBall(slope.up());
            RunSteps(100);
            // After 2 seconds a sliding ball has 2 * g * sin(angle). A rolling one puts part of
            // that into its spin and keeps 5/7.
            const float expected = 2 * g * std::sin(Radians(angle)) * (icy ? 1 : 5.f / 7);
            EXPECT_THAT(ball.velocity(), IsNear(slope.forward() * expected, expected * 0.005f)) << angle << icy;
        }
}

TEST(RigidBody, FrictionAndBounceAreAveraged) {
    MakeFloor().Get<Collider>()->setMaterial({.friction = 0.2f, .bounce = 1});
    RigidBody& crate = MakeCrate({5, 0.25f, 0}, {2, 0.5f, 2});
    RigidBody& ball = MakeBall({0, 0.6f, 0});
    crate.setVelocity({4, 0, 4});
    ball.setUsesGravity(false);
    ball.setVelocity({0, -10, 0});
    RunSteps(25);
    // The floor's 0.2 and the crate's own friction average 0.4, which acts for half a second. The
    // crate slides diagonally, so friction applied to each axis separately would take too much.
    EXPECT_NEAR(Length(crate.velocity()), std::sqrt(32.f) - 0.4f * g / 2, 0.05f);
    // A floor bounce of 1 averages to 0.5 with the ball's, turning 10 down into 5 up.
    EXPECT_NEAR(ball.velocity().y, 5, 0.1f);
}

TEST(RigidBody, BoxesRestWithoutCreeping) {
    MakeFloor();
    SceneObject& slope = MakeBlock({10, 5, 0}, {6, 1, 6}, {20, 35, 0});
    SceneObject& meshSlope = SceneObject::Create("Mesh");
    meshSlope.setPose({-10, 5, 0}, FromEuler({10, 0, 0}));
    meshSlope.setLocalScale({6, 1, 6});
    meshSlope.Add<MeshCollider>().setMesh(Resources::Require<Mesh>("Meshes/Cube"));
    const std::array crates{&MakeCrate({0, 0.6f, 0}), &MakeCrate({0.2f, 1.7f, 0}, Vec3(1), {0, 30, 0}),
                            &MakeCrate(slope.position() + slope.up(), Vec3(1), slope.euler()),
                            &MakeCrate(meshSlope.position() + meshSlope.up(), Vec3(1), meshSlope.euler())};
    RunSteps(100);
    std::vector<Vec3> settled;
    for (const RigidBody* crate : crates) settled.push_back(crate->position());
    // A further minute of simulated time, in which even a slow creep would add up to more than
    // 0.005.
    RunSteps(3000);
    for (std::size_t i = 0; i < crates.size(); ++i) EXPECT_THAT(crates[i]->position(), IsNear(settled[i], 0.005f)) << i;
    EXPECT_NEAR(crates[1]->position().y, 1.5f, 0.005f);
    EXPECT_GT(crates[3]->position().y, 5.9f);
}

TEST(RigidBody, AMoveCarriesWhatRestsOnItAndATeleportDoesNot) {
    RigidBody& platform = MakePlatform({0, -0.5f, 0}, {20, 1, 20});
    RigidBody& crate = MakeCrate({0, 0.5f, 0});
    for (int step = 0; step < 50; ++step) {
        // Setting the position gives the platform no velocity, so after moving 2 units it has slid
        // away under a crate that stayed put.
        platform.setPosition(platform.position() + kRight * 0.04f);
        RunSteps(1);
    }
    EXPECT_THAT(crate.position(), IsNear({0, 0.5f, 0}, 0.002f));

    for (Vec3 velocity : {Vec3(2, 1, 0), Vec3(0, -1, -2)}) {
        for (int step = 0; step < 75; ++step) {
            // MovePosition gives the platform the speed needed to arrive within the step, and
            // friction and contact pass that on to the crate.
            platform.MovePosition(platform.position() + velocity * kStep);
            RunSteps(1);
        }
        EXPECT_THAT(platform.velocity(), IsNear(velocity, 0.001f));
        EXPECT_THAT(crate.velocity(), IsNear(velocity, 0.005f));
        EXPECT_NEAR(crate.position().y - platform.position().y, 1, 0.002f);
    }
    RunSteps(1);
    // The speed lasts for the step it was asked for; without a new move the platform stands still.
    EXPECT_EQ(platform.velocity(), Vec3());
}

TEST(RigidBody, CollidersBelowItTurnWithIt) {
    MakeFloor();
    SceneObject& hub = MakeFromYaml(R"(
        name: Hub
        scale: [2, 1, 2]
        RigidBody: {kinematic: true}
        children: [{name: Blade, position: [0, 0.5, 1], scale: [0.1, 1, 2], BoxCollider: }])");
    // With the hub's scale the blade is 0.2 thick and reaches from z = 0 to 4. The ball's edge is
    // at x = 0.2, leaving a gap of 0.1 to the blade's face.
    RigidBody& ball = MakeBall({0.7f, 0.5f, 3});
    ball.object().Get<Collider>()->setMaterial({.friction = 0, .takesMinimum = true});
    for (int step = 1; step <= 4; ++step) {
        hub.Get<RigidBody>()->MoveRotation(FromEuler({0, Degrees(step * kStep), 0}));
        RunSteps(1);
    }
    // One radian per second at a distance of 3 from the hub.
    EXPECT_NEAR(ball.velocity().x, 3, 0.1f);
}

TEST(RigidBody, ATurningHullDrivesTheBallOnIt) {
    SceneObject& drum = MakeFromYaml(R"(
        name: Drum
        rotation: [90, 0, 0]
        scale: [40, 2, 30]
        RigidBody: {kinematic: true}
        MeshCollider: {mesh: Meshes/Cylinder, convex: true})");
    // Lying on its side, the drum is 40 wide and 30 high, so its top is at 15 and a ball of radius
    // 0.5 rests at 15.5.
    RigidBody& ball = MakeBall({0, 15.5f, 0});
    for (int step = 1; step <= 10; ++step) {
        drum.Get<RigidBody>()->MoveRotation(AngleAxis(Degrees(-0.1f * step * kStep), kForward) * FromEuler({90, 0, 0}));
        RunSteps(1);
    }
    EXPECT_NEAR(ball.position().y, 15.5f, 0.05f);
    // The top moves at 0.1 * 15 = 1.5, and a solid ball set rolling by a moving surface takes on
    // 2/7 of its speed.
    EXPECT_NEAR(ball.velocity().x, 1.5f * 2 / 7, 0.15f);
}

TEST(Interpolation, FramesSeeEvenMotionAndStepsTheTruth) {
    RigidBody& platform = MakePlatform({}, Vec3(1));
    platform.setInterpolated(true);
    InEachStep([&] {
        // Inside a step the object shows the body's true place, not the blended one that frames
        // see.
        EXPECT_EQ(platform.object().position(), platform.position());
        platform.MovePosition(platform.position() + kRight * kStep);
    });
    RunFrames(3, 144);
    for (int frame = 0; frame < 100; ++frame) {
        RunFrames(1, 144);
        // At one unit per second x equals the time. Frames lag one step behind, which lets them
        // blend between two known poses.
        EXPECT_NEAR(platform.object().position().x, Time::Now() - kStep, 1e-5);
    }
}

TEST(Interpolation, SettingHalfAPoseTeleportsThatHalfOnly) {
    RigidBody& ball = MakeBall({});
    ball.setInterpolated(true);
    ball.setUsesGravity(false);
    ball.setVelocity({5, 0, 0});
    ball.setAngularVelocity({0, 3, 0});
    RunFrames(10, 144);
    const Vec3 position = ball.position();
    const Quat rotation = ball.rotation();
    ball.object().setLocalScale(Vec3(2));
    EXPECT_EQ(ball.position(), position);

    ball.object().setPosition({0, 9, 0});
    // Ten frames take 0.069 seconds and eleven 0.076, both between the third step and the fourth,
    // so no step moves the ball before its place is compared exactly.
    RunFrames(1, 144);
    EXPECT_EQ(ball.object().position(), Vec3(0, 9, 0));
    EXPECT_EQ(ball.rotation(), rotation);
    EXPECT_EQ(ball.velocity(), Vec3(5, 0, 0));
}

/// Balls and boxes tumble down a slope onto a paddle. Gives their places after 200 steps.
std::vector<Vec3> Tumble(int framesPerSecond, bool withBystander = false) {
    Scene::Clear();
    MakeFloor();
    MakeBlock({0, 3, 0}, {8, 1, 12}, {25, 0, 5});
    // Far from the rest and made before the paddle, so it shifts the order in which the other
    // bodies are created without touching them.
    if (withBystander) MakeCrate({50, 2, 0}, Vec3(1), {10, 20, 30});
    RigidBody& paddle = MakePlatform({0, 0.5f, 8}, {8, 1, 0.5f});
    std::vector<RigidBody*> bodies{&paddle};
    for (int i = 0; i < 8; ++i) {
        const Vec3 place{i % 3 * 0.7f, 7 + i * 1.2f, -3};
        bodies.push_back(i % 2 ? &MakeBall(place) : &MakeCrate(place));
    }
    for (RigidBody* body : bodies) body->setInterpolated(true);

    std::vector<Vec3> places;
    int steps = 0;
    InEachStep([&] {
        paddle.MoveRotation(FromEuler({0, 2.f * steps, 0}));
        // Taken inside the step, where the places are true and do not depend on how frames fall.
        if (++steps == 200)
            for (const RigidBody* body : bodies) places.push_back(body->object().position());
    });
    while (places.empty()) RunFrames(1, framesPerSecond);
    return places;
}

TEST(Determinism, NeitherTheFrameRateNorABystanderChangesABit) {
    const std::vector<Vec3> first = Tumble(60);
    for (int rate : {60, 30, 144}) EXPECT_EQ(Tumble(rate), first) << rate;
    EXPECT_EQ(Tumble(60, true), first);
}

TEST(Hinge, AFlapSwingsWithThePeriodOfARod) {
    RigidBody& flap = MakeCrate({}, {1, 4, 0.1f}, {5, 0, 0});
    // The top edge of the flap, half of its height of 4 above the centre.
    const Vec3 pivot = flap.object().PointToWorld({0, 0.5f, 0});
    HingeJoint& hinge = flap.object().Add<HingeJoint>();
    hinge.anchor = {0, 0.5f, 0};
    // The small swing of a thin rod of length 4 hung by its end.
    const float period = 2 * kPi * std::sqrt(2 * 4 / (3 * g));
    RunSteps(RoundToInt(period * 1.25f / kStep));
    // The angle counts from the starting pose, which leans 5 degrees. After a whole period and a
    // quarter the flap hangs straight down, at -5; a quarter later it is at the far side, at -10.
    EXPECT_NEAR(hinge.angle(), -5, 0.15f);
    RunSteps(RoundToInt(period * 0.25f / kStep));
    EXPECT_NEAR(hinge.angle(), -10, 0.15f);
    EXPECT_THAT(flap.object().PointToWorld({0, 0.5f, 0}), IsNear(pivot));
}

TEST(Hinge, ItsLimitsBearAHeavyBallThatFallsOnALightBoard) {
    for (auto [end, limit] : {std::pair{4.f, 20.f}, {-4.f, -10.f}}) {
        Scene::Clear();
        RigidBody& board = MakeCrate({}, {3, 0.25f, 10});
        HingeJoint& hinge = board.object().Add<HingeJoint>();
        hinge.limits = {-10, 20};
        RigidBody& ball = MakeBall({0, 1, end});
        // The ball covers 0.4 in a step and has 0.375 to fall, so it strikes during the first one.
        ball.setVelocity({0, -20, 0});
        for (int step = 0; step < 10; ++step) {
            RunSteps(1);
            // Dividing by the limit makes one comparison serve for both signs.
            EXPECT_LT(hinge.angle() / limit, 1.01f);
            // At rest on the board the ball's centre would be 0.125 + 0.5 = 0.625 from the board's
            // middle, so this allows it to sink in a little but not to pass through.
            EXPECT_GT(Dot(ball.position(), board.object().up()), 0.4f);
        }
        EXPECT_THAT(board.object().forward(), IsNear(FromEuler({limit, 0, 0}) * kForward, 0.005f));
        EXPECT_THAT(board.position(), IsNear({}));
    }
}

TEST(Hinge, ItsMotorReachesItsSpeedAsFastAsItsForceAllows) {
    RigidBody& board = MakeCrate({}, {1, 3, 3}, {0, 70, 0});
    HingeJoint& hinge = board.object().Add<HingeJoint>();
    hinge.motor = {.targetVelocity = -90, .force = 3};
    RunSteps(25);
    // The inertia about the hinge is (9 + 9) / 12 = 1.5 for a mass of 1, so a force of 3 speeds
    // the board up by 2 radians per second squared and gives 1 after half a second.
    EXPECT_THAT(board.angularVelocity(), IsNear(board.object().right() * (-3 / 1.5f * 0.5f), 0.01f));
    RunSteps(25);
    // The target of 90 degrees per second is about 1.57 radians, reached after some 0.79 seconds
    // and then held.
    EXPECT_THAT(board.angularVelocity(), IsNear(board.object().right() * Radians(-90), 0.01f));
}

} // namespace
} // namespace velk
