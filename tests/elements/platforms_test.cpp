/*
 * Elements are built from settings text with Put, started with MakeReady, stepped through a set
 * number of physics steps, and then compared with the pose or speed their settings call for. A
 * step is 0.02 s, so 50 steps make a second and a speed of 2 gives 0.04 a step. Several tests go
 * through the same run twice with a WorldReset in between, so whatever an element fails to put
 * back shows up in the second run.
 */
#include "elements/conveyor.h"
#include "elements/element_fixture.h"
#include "elements/platform_balance.h"
#include "elements/platform_hinge.h"
#include "elements/platform_mobile.h"
#include "elements/platform_temporary.h"
#include "elements/spinner.h"
#include "platform/physics/hinge_joint.h"

namespace velk {
namespace {

using Platforms = ElementTest;

// Both texts end in a comma and a space so that further settings can follow directly in the same
// map.
const std::string kSlab = "RigidBody: {kinematic: true}, BoxCollider: {size: [4, 0.5, 10]}, ";
// The order of the materials counts: the belt and fading tests read slot 1, which is
// Materials/Belt.
const std::string kLook = "MeshRenderer: {mesh: Meshes/Cube, materials: [Materials/BeltSide, Materials/Belt]}, ";

float PitchOf(const RigidBody& body) {
    // The difference from 0 gives a signed angle, so a tilt that reads as 350 comes out as -10 and
    // can be compared near 0.
    return DeltaAngle(0, ToEuler(body.rotation()).x);
}

TEST_F(Platforms, AMobileOneWaitsGoesToItsStartAndShuttlesWithItsLoad) {
    auto& platform = Put<PlatformMobile>(kSlab +
                                         "PlatformMobile: {startPositionOffset: [0, 0, -1], "
                                         "finishPositionOffset: [0, 0, 3.018], speed: 2, delay: 1, pause: 0.5}");
    RigidBody& prism = MakeCrate({9, 0, 0});
    // The prism is kinematic, so only the platform that lists it as a dependency moves it, at the
    // platform's place plus the offset.
    prism.setKinematic(true);
    platform.dependencies = {prism};
    platform.dependenciesOffsets = {prism.position()};
    const RigidBody& crate = MakeCrate({0, 0.75f, 0});
    // Another level becoming ready must not start the platform: the 100 steps that follow are
    // twice its delay of 50, yet the run below still begins at z 0.
    LevelController::FireLevelReady(SceneObject::Create("Another level"));
    RunSteps(100);
    MakeReady();

    for (int run = 0; run < 2; ++run) {
        RunSteps(1);
        // The delay takes 50 steps at 0, the way to the start 25 steps to -1, and the pause 25
        // more. The way to the finish is 4.018 long, or 100.45 steps, so it does not end on a
        // whole step. The first pair fixes the type that the plain braces after it take.
        for (auto [steps, z] : {std::pair{50, 0.f}, {25, -1.f}, {25, -1.f}, {50, 1.f}, {50, 3.018f}, {25, 3.018f}}) {
            RunSteps(steps);
            EXPECT_THAT(BodyOf(platform).position(), IsNear({0, 0, z}));
            EXPECT_THAT(prism.position(), IsNear({9, 0, z}));
            // A load should have the speed of what carries it, not merely be dragged after it; z
            // is 1 in the middle of the way, where the platform moves at its full 2.
            if (run == 0 && z == 1) {
                EXPECT_NEAR(crate.velocity().z, 2, 0.01f);
            }
            // A pause between two checks must not use up any of the delay, the way or the waiting
            // at the ends.
            Pause(0.3);
            Resume();
        }
        RunSteps(10);
        EXPECT_NEAR(BodyOf(platform).velocity().z, -2, 0.01f);
        EventManager::WorldReset();
        // No step runs between the reset and this check, so the reset itself has to move the
        // dependency back.
        EXPECT_EQ(prism.position(), Vec3(9, 0, 0));
    }
}

TEST_F(Platforms, AFlapTipsWhenPushedNoFasterThanItsLimitAndStandsAgainAfterAReset) {
    MakeFloor().setPosition({0, -0.375f, 0});
    auto& flap = Put<PlatformHinge>(
        "position: [0, 1.25, 0], scale: [1.5, 2, 0.25], BoxCollider: , "
        "PlatformHinge: {width: 1.5, height: 0.5, platformLenght: 2}");
    MakeReady();
    for (int run = 0; run < 2; ++run) {
        RunSteps(100);
        EXPECT_NEAR(PitchOf(BodyOf(flap)), 0, 0.01f);
        EXPECT_EQ(BodyOf(flap).mass(), 3);

        RigidBody& ball = MakeBall({0, 1, -1});
        ball.setVelocity({0, 0, 20});
        RunSteps(4);
        // The ball comes at 20, yet the flap turns at no more than 6.25 radians a second.
        EXPECT_NEAR(BodyOf(flap).angularVelocity().x, 6.25f, 0.01f);
        RunSteps(100);
        // The centre starts 1.25 above the origin and ends 1.25 ahead of it at height 0, which is
        // a quarter turn about the origin.
        EXPECT_THAT(BodyOf(flap).position(), IsNear({0, 0, 1.25f}, 0.01f));
        // The ball goes before the reset, or it could lie in the way of the flap in the next run.
        ball.object().DestroyNow();
        EventManager::WorldReset();
    }
}

TEST_F(Platforms, ASeeSawTipsToItsLimitAndLevelsOnlyOnceLeftAlone) {
    auto& seeSaw = Put<PlatformBalance>(kSlab + "PlatformBalance: {angleLimit: 10}");
    MakeReady();
    // The motor is looked up again on each call, since it comes and goes while the test runs.
    const auto motor = [&] { return seeSaw.object().Get<HingeJoint>()->motor; };
    for (int run = 0; run < 2; ++run) {
        RigidBody& crate = MakeCrate({0, 0.75f, 3});
        RunSteps(100);
        // Neither may lose count of what lies on it.
        Pause(0.1);
        if (run == 1) EventManager::WorldReset();
        // The reset levels the slab, so the crate is put back on its end by hand, before the steps
        // resume.
        if (run == 1) crate.object().setPose({0, 0.75f, 3}, {});
        Resume();
        RunSteps(100);
        EXPECT_NEAR(PitchOf(BodyOf(seeSaw)), 10, 0.1f);

        crate.object().DestroyNow();
        // The slab must stay alone for 10 steps, or 0.2 s, before the motor starts: nine are too
        // few and the tenth sets it. The target speed is negative because the tilt is +10.
        RunSteps(9);
        EXPECT_FALSE(motor());
        RunSteps(1);
        ASSERT_TRUE(motor());
        EXPECT_NEAR(motor()->targetVelocity, -100, 2);
        EXPECT_EQ(motor()->force, 20);
        RunSteps(150);
        EXPECT_NEAR(PitchOf(BodyOf(seeSaw)), 0, 0.6f);
    }
}

TEST_F(Platforms, SwingsWaitTurnBackPastTheirLimitAndStartOver) {
    const auto& seeSaw = Put<PlatformBalance>(kSlab +
                                              "PlatformBalance: {angleLimit: 14.9, autoMovement: true, "
                                              "autoMovementSpeed: 10, autoMovementStartDelay: 2}");
    const auto& roller = Put<Roller>(kSlab +
                                     "rotation: [0, 0, 90], Roller: {angleLimit: 14.9, yoyoLoop: true, "
                                     "rotationSpeed: 10, startDelay: 2}");
    const auto& propeller = Put<Propeller>(kSlab + "Propeller: {rotationSpeed: 100, startDelay: 2}");
    MakeReady();
    for (int run = 0; run < 2; ++run) {
        // Each step turns the propeller by 2 degrees, and starting from -200 cancels the 100 steps
        // of the delay, so the first check expects 0.
        float turned = -200;
        // At 0.2 degrees a step the angle is 14.8 after 74 steps and 15 after 75, the first value
        // past the limit of 14.9, where the swing turns back. Then 25 steps take off 5, 125 steps
        // take off 25 down to -15, and 5 steps give back 1.
        for (auto [steps, angle] : {std::pair{100, 0.f}, {75, 15.f}, {25, 10.f}, {125, -15.f}, {5, -14.f}}) {
            RunSteps(steps);
            turned += 2.f * steps;
            EXPECT_THAT(BodyOf(seeSaw).rotation() * kForward, IsNear(FromEuler({angle, 0, 0}) * kForward));
            // Only the forward direction is compared, and the roller's 90 degrees about that very
            // axis do not change it, so the see-saw's angles serve for both.
            EXPECT_THAT(BodyOf(roller).rotation() * kForward, IsNear(FromEuler({angle, 0, 0}) * kForward));
            EXPECT_THAT(BodyOf(propeller).rotation() * kForward, IsNear(FromEuler({0, -turned, 0}) * kForward));
        }
        EventManager::WorldReset();
    }
}

TEST_F(Platforms, AResetBeforeTheFirstStepLeavesThemAsTheyWereBuilt) {
    std::vector<const Component*> elements;
    for (const char* kind : {"PlatformBalance", "Propeller", "Roller", "PlatformMobile"})
        elements.push_back(&Put<Component>(fmt::format("position: 7, rotation: [20, 30, 40], {}{}: ", kSlab, kind)));
    // Resets come before and after the level is ready and no step runs in between, so the pose to
    // return to must be known without one.
    EventManager::WorldReset();
    MakeReady();
    EventManager::WorldReset();
    for (const Component* element : elements) {
        EXPECT_THAT(element->object().euler(), IsNear({20, 30, 40}, 0.01f));
        EXPECT_EQ(element->object().position(), Vec3(7));
    }
}

TEST_F(Platforms, ABeltStaysPutCarriesBothWaysAndScrollsItsOwnMaterial) {
    auto& belt = Put<Conveyor>(kSlab + kLook + "rotation: [0, 90, 0], Conveyor: ");
    const auto shared = RendererOf(belt).sharedMaterial(1);
    const RigidBody& crate = MakeCrate({0, 0.75f, 0});
    MakeReady();
    // The texture moves by a quarter of the way: 2 gives 0.5, then -3 takes off 0.75, and -0.25
    // wraps round to 0.75.
    for (auto [speed, offset] : {std::pair{2.f, 0.5f}, {-3.f, 0.75f}}) {
        belt.speed = speed;
        RunSeconds(1, 144);
        // The slab is turned by 90 degrees about y, so its own forward direction is the world's x.
        EXPECT_THAT(crate.velocity(), IsNear({speed, 0, 0}, 0.005f));
        EXPECT_EQ(belt.object().position(), Vec3());
        EXPECT_NEAR(RendererOf(belt).OwnMaterial(1).GetTextureOffset("_MainTex").y, offset, 1e-4f);
    }
    EXPECT_EQ(shared->GetTextureOffset("_MainTex"), Vec2());
}

TEST_F(Platforms, AVanishingOneFadesUnderTheBallAloneAndReturnsOnEitherReset) {
    auto& slab = Put<PlatformTemporary>(kLook + "BoxCollider: {size: [4, 0.5, 4]}, PlatformTemporary: {fadeTime: 2}");
    const Color original = RendererOf(slab).sharedMaterial(1)->GetColor("_Color");
    const auto surface = [&]() -> Material& { return RendererOf(slab).OwnMaterial(1); };
    // This ball rests on the slab through the first 150 steps without starting the fade, while the
    // player's ball is still far above.
    MakeBall({1.2f, 0.75f, 0});
    RigidBody& ball = MakePlayer({0, 900, 0});

    for (auto reset : {BallBehaviour::FireBallReset, EventManager::WorldReset}) {
        RunSteps(150);
        EXPECT_EQ(surface().GetFloat("_Saturation"), 1);
        EXPECT_EQ(surface().GetColor("_Color"), original);

        ball.setPosition({0, 0.75f, 0});
        ball.setVelocity({});
        RunSteps(1);
        // One step of contact is enough; the ball then hops off, and the fade has to go on without
        // it.
        ball.setVelocity({0, 2, 0});
        RunSteps(50);
        EXPECT_NEAR(surface().GetFloat("_Saturation"), 0.625f, 1e-4f);
        // The colour goes from the original towards 0.28 by the same share as the saturation: an
        // original of 1 would give 0.28 + 0.625 * 0.72 = 0.73.
        EXPECT_NEAR(surface().GetColor("_Color").r, 0.28f + 0.625f * (original.r - 0.28f), 1e-4f);
        // The fade time of 2 s is 100 steps after the contact: the slab is still drawn after 99
        // and gone after the next.
        RunSteps(49);
        EXPECT_TRUE(RendererOf(slab).enabled());
        RunSteps(1);
        EXPECT_FALSE(RendererOf(slab).enabled());
        RunSteps(50);
        // The collider must go with the picture, or the ball would still be lying on the slab.
        EXPECT_LT(ball.position().y, -3);
        reset();
    }
}

} // namespace
} // namespace velk
