/*
 * Puts trampolines, boxes that can be pushed off and sounding obstacles into a bare level and lets
 * the physics run. Parts are built from short template texts, and where a test needs their
 * starting state it fires the level-ready event before moving anything. Pauses and world resets
 * are then sent as events, in different orders, to see what each part remembers. The last test
 * listens to the audio output instead of looking at positions.
 */
#include "elements/element_fixture.h"
#include "elements/obstacle.h"
#include "elements/push_object.h"
#include "elements/trampoline.h"
#include "platform/audio/audio_device.h"
#include "platform/scene/template.h"
#include "support/listening.h"

namespace velk {
namespace {

using Trampolines = ElementTest;
using LooseObjects = ElementTest;

constexpr auto kPad =
    "BoxCollider: {size: [4, 0.5, 4], trigger: true}, MeshRenderer: {mesh: Meshes/Cube}, "
    "Trampoline: {force: 20, trampoline: Pad}, children: [{name: Pad, position: [0, -0.2, 0]}]";
constexpr auto kBox =
    "position: [0, 0.5, 0], RigidBody: {kinematic: true}, BoxCollider: , "
    "MeshRenderer: {mesh: Meshes/Cube}, PushObject: {fallDistance: 20}";

TEST_F(Trampolines, LaunchTheBallAloneAtTheirForceAndKeepItsWayAcross) {
    const SceneObject& pad = Put<Trampoline>(std::string("rotation: [30, 0, 0], ") + kPad).object();
    RigidBody& ball = MakePlayer({});
    RigidBody& other = MakeBall({});
    // Without gravity the velocities change only through the trampoline, so they can be compared
    // almost exactly.
    for (RigidBody* body : {&ball, &other}) body->setUsesGravity(false);
    for (float speed : {2.f, 30.f}) {
        // The way in is split along the tilted pad: 1.5 across it, which must survive, and 2 or 30
        // into it, which must become 20 outwards whatever it was.
        const Vec3 across = pad.forward() * 1.5f, incoming = across - pad.up() * speed;
        ball.setPosition(pad.up());
        // Beside the ball but still inside the trigger, which is 4 wide, so only being the wrong
        // body keeps it from being launched.
        other.setPosition(pad.up() + kRight * 1.5f);
        for (RigidBody* body : {&ball, &other}) body->setVelocity(incoming);
        RunSteps(15);
        EXPECT_THAT(ball.velocity(), IsNear(across + pad.up() * 20.f, 0.001f));
        EXPECT_EQ(other.velocity(), incoming);
    }
    EXPECT_FALSE(pad.Get<MeshRenderer>());
}

TEST_F(Trampolines, TheirPadDoesNotDriftWhenBouncesOverlap) {
    auto& trampoline = Put<Trampoline>(kPad);
    trampoline.DoAnimation();
    RunSeconds(0.05, 100);
    // Starts again while the pad is still on its way. It must rise to 0.2 and return to -0.2 all
    // the same, not take the height it has now as its new place of rest.
    trampoline.DoAnimation();
    RunSeconds(0.08, 100);
    EXPECT_NEAR(trampoline.trampoline->localPosition().y, 0.2f, 0.001f);
    RunSeconds(0.1, 100);
    EXPECT_NEAR(trampoline.trampoline->localPosition().y, -0.2f, 1e-5f);
}

TEST_F(LooseObjects, ABoxThatIsPushedOffIsOutUntilTheWorldIsReset) {
    MakeBlock({0, -0.25f, 0}, {4, 0.5f, 3});
    auto& box = Put<PushObject>(kBox);
    MakeReady();
    MakeBall({0, 0.5f, -1.2f}).setVelocity({0, 0, 9});
    RunSteps(90);
    // Leaving the block is not enough; the box is out only once it has fallen 20. It then stops
    // about there, which is why its height is still near -20 long after.
    EXPECT_FALSE(box.dead);
    RunSteps(200);
    EXPECT_TRUE(box.dead);
    EXPECT_FALSE(RendererOf(box).enabled());
    EXPECT_NEAR(BodyOf(box).position().y, -20, 0.6f);

    EventManager::WorldReset();
    RunSteps(50);
    EXPECT_TRUE(RendererOf(box).enabled());
    // The template made the body kinematic, but after a reset it is free to move and rests where
    // it began.
    EXPECT_FALSE(BodyOf(box).isKinematic());
    EXPECT_THAT(BodyOf(box).position(), IsNear({0, 0.5f, 0}, 0.002f));
}

TEST_F(LooseObjects, ABoxGoesOnAfterAPauseUnlessTheWorldWasResetInIt) {
    MakeFloor();
    RigidBody& box = BodyOf(Put<PushObject>(kBox));
    MakeReady();
    box.setVelocity({6, 0, 0});
    RunSteps(10);
    const Vec3 velocity = box.velocity();
    Pause(1);
    EXPECT_EQ(box.velocity(), Vec3());
    Resume();
    EXPECT_EQ(box.velocity(), velocity);

    Pause(1);
    // The reset comes before the pause ends, so the speed kept for resuming has to be forgotten.
    // Otherwise the box would slide away from its start again.
    EventManager::WorldReset();
    Resume();
    RunSteps(50);
    EXPECT_THAT(box.position(), IsNear({0, 0.5f, 0}, 0.002f));
}

TEST_F(LooseObjects, ABoxThatGoesOutAsAPauseBeginsComesBackSolid) {
    MakeFloor();
    auto& box = Put<PushObject>(kBox);
    MakeReady();
    // Already further down than the fall distance when the pause begins, with no step in between
    // to put it out first.
    BodyOf(box).setPosition({0, -21, 0});
    Pause(0.1);
    Resume();
    ASSERT_TRUE(box.dead);

    EventManager::WorldReset();
    RunSteps(50);
    EXPECT_THAT(BodyOf(box).position(), IsNear({0, 0.5f, 0}, 0.002f));
}

TEST_F(LooseObjects, AnObstacleSoundsAsLoudAsItIsHitAndOnSpinOnlyIfAsked) {
    ASSERT_TRUE(AudioDevice::Open(AudioDevice::Output::Loopback));
    Resources::Require<Template>("Audio")->Instantiate();
    MakeFloor();
    auto& obstacle = Put<Obstacle>(
        "position: [0, 2, 0], RigidBody: {gravity: false}, SphereCollider: , Obstacle: {soundHit: "
        "Sounds/CollisionObject}");
    RigidBody& body = BodyOf(obstacle);
    const auto loudnessOfDrop = [&](float speed) {
        body.setPosition({0, 2, 0});
        body.setVelocity({0, -speed, 0});
        return Listen(2).peak();
    };
    Listen(0.2);
    const float soft = loudnessOfDrop(10);
    EXPECT_GT(soft, 0.01f);
    // Twice the speed of impact should give twice the peak.
    EXPECT_NEAR(loudnessOfDrop(20) / soft, 2, 0.2f);

    for (bool onSpin : {false, true}) {
        obstacle.angularVelocitySound = onSpin;
        // Adding to the spin changes it in both rounds, so the flag alone decides whether there is
        // a sound.
        body.setAngularVelocity(body.angularVelocity() + kUp);
        EXPECT_EQ(Listen(1).peak() > 0.01f, onSpin);
    }
    // The scene goes first, so that nothing in it is left using the audio device when that closes.
    Scene::Clear();
    AudioDevice::Close();
}

} // namespace
} // namespace velk
