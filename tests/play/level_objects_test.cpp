/*
 * Drives the buttons, gate and checkpoints of a small level and checks what they do to the game.
 * The tests have Start build a level from snippets, and those with triggers set the ball down
 * inside them and let time pass before reading materials, events, the spawn point or the game's
 * state. Tap, where a test has it, begins play, so visits made before it show what happens to a
 * ball that has not been started. Visit takes places in the level's own coordinates and turns them
 * into world ones.
 */
#include "platform/render/mesh_renderer.h"
#include "play/checkpoint_instant.h"
#include "play/level_end.h"
#include "play/level_finish_activator.h"
#include "play/spawn_point.h"
#include "support/bodies.h"
#include "support/play_test.h"

namespace velk {
namespace {

// The numbers come back in the assertions: a marker 0.6 above a checkpoint at z 5 gives the
// respawn at {0, 0.6, 5}, its turn of 90 degrees gives the camera's angle, and 3 is the number
// that the event carries. Base, Ring, Ray and Waiting are also looked up by name.
constexpr std::string_view kInstantCheckpoint = R"({
    name: Checkpoint, position: [0, 0, 5], CapsuleCollider: {trigger: true},
    CheckpointInstant: {checkPointNumber: 3, spawnPointObject: Marker, bodyBase: Base, bodyRing: Ring,
                        particlesRayOn: Ray, particlesSparklesOn: Taken, particlesSparklesOff: Waiting,
                        materialOn: Materials/CheckpointOn, materialOff: Materials/CheckpointOff},
    children: [{name: Marker, position: [0, 0.6, 0], rotation: [0, 90, 0]},
               {name: Base, MeshRenderer: {mesh: Meshes/Cube}},
               {name: Ring, MeshRenderer: {mesh: Meshes/Ring, materials: [Materials/CheckpointRing]}},
               {name: Ray, ParticleSystem: }, {name: Taken, ParticleSystem: }, {name: Waiting, ParticleSystem: }]})";

// The marker lies 11 below a trigger at height 12, so the spawn point comes out at height 1, while
// the ball has a long fall before it lands.
constexpr std::string_view kHighContactCheckpoint = R"({
    name: Checkpoint, position: [0, 12, 5], BoxCollider: {trigger: true},
    CheckPointOnContact: {spawnPointObject: Marker}, children: [{name: Marker, position: [0, -11, 0]}]})";

class LevelObjects : public PlayTest {
protected:
    /// Puts the ball there, at rest.
    void Visit(Vec3 place) {
        body().setPosition(Game::level()->PointToWorld(place));
        Roll({});
        Wait(0.05);
    }

    // The result of the lookup is dereferenced unchecked, so the name must exist below the current
    // level.
    static SceneObject& Part(std::string_view name) { return *Game::level()->FindBelow(name); }
    static std::string MaterialOf(std::string_view part) {
        return Part(part).Get<MeshRenderer>()->sharedMaterial()->resourceName();
    }
};

TEST_F(LevelObjects, TheGateOpensOnceEveryButtonHasGoneDownAndShutsOnARestart) {
    Start({kStart, kWideFloor, Button(3), Button(6), Gate(12)});
    const LevelEnd& gate = *Part("Level Finish").Get<LevelEnd>();
    Tap();
    Visit({0, 0.5f, 3});
    Visit({0, 0.5f, 12});
    Wait(0.5);
    EXPECT_EQ(Game::gameState, GameState::Playing);
    EXPECT_TRUE(log.Has("LevelEnd -> isActive = False"));

    // Counting begins after the visit to the shut gate, so the one entry expected is that of the
    // ball already inside when the gate opens.
    const Raises entries(LevelEnd::LevelEndEnterEvent);
    Visit({0, 0.5f, 6});
    Visit({0, 0.5f, 12});
    EXPECT_FALSE(gate.isActive) << "the button is still on its way down";
    Wait(1);
    EXPECT_EQ(Game::gameState, GameState::Finished) << "the ball was waiting inside the gate";
    EXPECT_EQ(entries.count, 1);
    EXPECT_EQ(MaterialOf("Cap"), "Materials/ButtonOn");

    Game::Respawn(true, 0);
    RunFrames(1);
    EXPECT_FALSE(gate.isActive);
}

TEST_F(LevelObjects, TheGateIgnoresAnUntouchedBallAndAButtonAnythingButTheBall) {
    Start({kStart, kWideFloor, Gate(12)});
    Visit({0, 0.5f, 12});
    EXPECT_EQ(Game::gameState, GameState::ReadyToStart);

    Start({kStart, kWideFloor, Button(3)});
    MakeCrate({0, 1, 3});
    Wait(1);
    EXPECT_FALSE(Part("Button").Get<LevelFinishActivator>()->isActivated);
}

TEST_F(LevelObjects, AButtonThatIsResetOnItsWayDownLooksReleased) {
    Start({kStart, kWideFloor, Button(3)});
    const Raises presses(LevelFinishActivator::LevelFinishActivatorOnEvent);
    Visit({0, 0.5f, 3});
    // The press must have begun before the restart interrupts it, or the checks below would hold
    // for a button never touched.
    ASSERT_GT(Part("Cap").localScale().x, 1);
    Game::Respawn(true, 0);
    Wait(1);
    EXPECT_EQ(Part("Cap").localScale(), Vec3(1));
    EXPECT_EQ(MaterialOf("Cap"), "Materials/ButtonOff");
    EXPECT_EQ(presses.count, 0);
}

TEST_F(LevelObjects, AnInstantCheckpointIsTakenOnceInARunAndOnlyInPlay) {
    Start({kStart, kWideFloor, kInstantCheckpoint});
    std::vector<int> taken;
    Game::CheckpointActivatedEvent.Add(&ball(), [&](int number) { taken.push_back(number); });
    // Leaves the trigger after entering it, so that the next call is a fresh entry.
    const auto rollThrough = [this] {
        Visit({0, 0.5f, 5});
        Visit({0, 0.5f, 0});
    };
    rollThrough();
    EXPECT_TRUE(taken.empty());

    Tap();
    rollThrough();
    rollThrough();
    EXPECT_EQ(taken, std::vector{3});
    EXPECT_EQ(MaterialOf("Base"), "Materials/CheckpointOn");
    EXPECT_TRUE(Part("Ray").isActive() && !Part("Waiting").isActive() && !Part("Ring").isActive());

    Game::Respawn(false, 0);
    EXPECT_THAT(BallPosition(), IsNear({0, 0.6f, 5}));
    EXPECT_NEAR(camera().currentAngleHorizontal, 90, 0.01f);

    Game::Respawn(true, 0);
    Wait(1.3);
    EXPECT_NEAR(Part("Ring").localPosition().y, 1.25f, 0.1f) << "halfway up in its second round";
    EXPECT_NEAR(Part("Ring").localScale().x, 0.9f, 0.01f);
    Tap();
    rollThrough();
    EXPECT_EQ(taken, (std::vector{3, 3}));
}

TEST_F(LevelObjects, AContactCheckpointWaitsForItsDelayAndTheLandingAndADeathCallsItOff) {
    Start({kStart, kWideFloor, kHighContactCheckpoint});
    Visit({0, 12, 5});
    Game::Respawn(false, 0);
    // Longer than the 1.9 seconds (0.05 in Visit, then 1.35 and 0.5) after which the second visit
    // has taken effect, so a contact that outlived the respawn would show.
    Wait(3);
    EXPECT_TRUE(SpawnPoint::isLevelStart);

    Visit({0, 12, 5});
    Wait(1.35);
    ASSERT_TRUE(ball().isAirborne);
    EXPECT_TRUE(SpawnPoint::isLevelStart);
    Wait(0.5);
    EXPECT_FALSE(SpawnPoint::isLevelStart);
    EXPECT_THAT(SpawnPoint::GetObject()->position(), IsNear({0, 1, 5}));
}

TEST_F(LevelObjects, AButtonsPartTiltsAndThenChangesItsMaterial) {
    Start({R"({name: Flag, rotation: [0, 90, 0], MeshRenderer: {materials: [Materials/ButtonOff]},
               LevelFinishActivatorPart: {materialActivated: Materials/ButtonOn, speed: 30}})"});
    // After half a second the delay leaves 0.25 seconds at 30 degrees a second, which is 7.5.
    // After a whole one it would be 22.5, but the tilt ends at 15, and the material has changed by
    // then. The tolerance of 0.6 is the turn made in 0.02 seconds.
    Part("Flag").Get<LevelFinishActivatorPart>()->ActivatePartDelayed(0.25f);
    Wait(0.5);
    EXPECT_THAT(Part("Flag").euler(), IsNear({7.5f, 90, 0}, 0.6f));
    EXPECT_EQ(MaterialOf("Flag"), "Materials/ButtonOff");
    Wait(0.5);
    EXPECT_THAT(Part("Flag").euler(), IsNear({15, 90, 0}, 0.2f));
    EXPECT_EQ(MaterialOf("Flag"), "Materials/ButtonOn");
}

} // namespace
} // namespace velk
