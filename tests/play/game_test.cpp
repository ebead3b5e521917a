/*
 * Plays short runs through the whole game, from the spawn through touch, death, pause and finish
 * to leaving the level, and checks states, events, timer and ball. A listener writes state changes
 * and events into one list, so that a test can compare whole sequences, and Take() empties it for
 * the next part. Time passes in the helpers that wait or drag, while a respawn with delay 0 runs
 * through to its last state within the call.
 */
#include "economy/economy.h"
#include "platform/render/camera.h"
#include "platform/scene/template.h"
#include "play/event_manager.h"
#include "play/game_time_keeper.h"
#include "play/level_controller.h"
#include "play/spawn_point.h"
#include "support/play_test.h"

namespace velk {
namespace {

using enum GameState;
using testing::ElementsAre;

/// The states, and the events between them, in the order in which they came.
class Story : public Tracked {
public:
    Story() {
        // Reads the state when the event comes, so the new name is told only if gameState is set
        // before the event is raised.
        Game::GameStateChangedEvent.Add(this, [this] { told.emplace_back(NameOf(Game::gameState)); });
        Note(EventManager::WorldResetEvent, "world reset");
        Note(LevelController::LevelFinishResetEvent, "finish reset");
        Note(EventManager::GameFreezeEvent, "freeze");
        Note(EventManager::GameUnfreezeEvent, "unfreeze");
        Note(BallBehaviour::BallResetEvent, "ball reset");
        Note(Game::WillRespawnEvent, "will respawn");
        Note(Game::GameStartEvent, "start");
        Note(Game::WillDieEvent, "will die");
        Note(Game::GameWillFinishEvent, "will finish");
        Note(Game::GameFinishEvent, "finish");
    }

    std::vector<std::string> Take() { return std::exchange(told, {}); }

private:
    template <class... Args>
    void Note(Event<Args...>& event, const char* name) {
        event.Add(this, [this, name](Args...) { told.emplace_back(name); });
    }

    std::vector<std::string> told;
};

class Play : public PlayTest {
protected:
    static void ExpectParked() {
        EXPECT_EQ(Game::gameState, NoGame);
        EXPECT_THAT(body().position(), IsNear(Vec3(10000)));
        EXPECT_FALSE(camera().camera->enabled());
    }

    // Far beyond the floor, so the ball dies without having to be steered.
    static void PushOffTheEdge() { body().setPosition({500, 0, 500}); }
};

TEST_F(Play, ARunGoesFromTheSpawnToTheGate) {
    Load({kStart, kWideFloor, Gate(10)});
    EXPECT_EQ(Game::level()->name(), "LEVEL Level.01");
    EXPECT_THAT(Game::level()->position(), IsNear({0, 0, -5}));

    Story story;
    Game::Respawn(false, 0);
    EXPECT_THAT(story.Take(), ElementsAre("WillSpawn", "world reset", "finish reset", "SpawningForStart",
                                          "will respawn", "ball reset", "ReadyToStart"));
    EXPECT_THAT(BallPosition(), IsNear({0, 0.5415f, 0}));

    Wait(1);
    EXPECT_EQ(Game::levelTime(), 0);
    // Read before the drag, whose touch starts the timer; the second of waiting before it must not
    // count.
    const double touchedAt = Time::Real();
    Drag({0, 0.5f}, 0.2f);
    ASSERT_TRUE(WaitFor(Finished));
    const double took = Time::Real() - touchedAt;
    Wait(0.45);
    EXPECT_THAT(story.Take(), ElementsAre("start", "Playing", "will finish", "Finished", "finish"));
    EXPECT_THAT(BallPosition(), IsNear({0, 0.75f, 10}, 0.01f));
    Wait(1);
    EXPECT_THAT(BallPosition(), IsNear({0, 0.65f, 10}, 0.01f));
    // Checked 1.45 s after the finish, so a timer that ran on would show.
    EXPECT_NEAR(Game::levelTime(), took, 0.03);
}

TEST_F(Play, ADeathRestartsTheRunUnlessACheckpointWasTaken) {
    Start({kStart, kWideFloor});
    Tap();
    Story story;
    PushOffTheEdge();
    ASSERT_TRUE(WaitFor(ReadyToStart));
    EXPECT_THAT(story.Take(), ElementsAre("will die", "WillSpawn", "world reset", "finish reset", "SpawningForRestart",
                                          "will respawn", "ball reset", "ReadyToStart"));
    EXPECT_EQ(Game::levelTime(), 0);

    Wait(0.5);
    Tap();
    story.Take();
    // With a checkpoint, a death resets neither the world nor the finish, and the timer runs on
    // even while the ball waits for a touch.
    SpawnPoint::SetPosition({3, 0.5f, 4}, false);
    PushOffTheEdge();
    ASSERT_TRUE(WaitFor(ReadyToContinue));
    EXPECT_THAT(story.Take(), ElementsAre("will die", "WillSpawn", "SpawningForReset", "will respawn", "ball reset",
                                          "ReadyToContinue"));
    EXPECT_THAT(BallPosition(), IsNear({3, 0.5f, 4}));
    const float atRespawn = Game::levelTime();
    Wait(1);
    EXPECT_NEAR(Game::levelTime(), atRespawn + 1, 0.02);

    // Passing true forces a fresh start: the time is 0 at once, before the delay ends, and the
    // checkpoint no longer counts.
    Game::Respawn(true, 0.25f);
    EXPECT_EQ(Game::levelTime(), 0);
    ASSERT_TRUE(WaitFor(ReadyToStart));
    EXPECT_THAT(BallPosition(), IsNear({0, 0.5415f, 0}));
}

TEST_F(Play, APauseHoldsTheTimerTheBallAndADelayedSpawn) {
    Start({kStart, kWideFloor});
    Drag({0, 0.4f}, 0.2f);
    Game::Pause();
    const float time = Game::levelTime();
    const Vec3 position = BallPosition(), velocity = body().velocity();
    // Input during a pause must not move the ball, nor change the velocity it goes on with.
    Drag({0.4f, 0}, 0.2f);
    Wait(3);
    EXPECT_EQ(Game::levelTime(), time);
    EXPECT_EQ(BallPosition(), position);

    Game::Unpause(true);
    EXPECT_EQ(Game::gameState, Playing);
    Wait(0.1);
    EXPECT_NEAR(Game::levelTime(), time + 0.1f, 0.011f);
    EXPECT_THAT(body().velocity(), IsNear(velocity, 0.2f));

    Game::Respawn(false, 0.25f);
    Game::Pause();
    Wait(1);
    Game::Unpause(true);
    // The delay of 0.25 s stands still during the pause: 0.2 s after it the spawn is still due,
    // and 0.3 s after it is done.
    Wait(0.2);
    EXPECT_EQ(Game::gameState, WillSpawn);
    Wait(0.1);
    EXPECT_EQ(Game::gameState, ReadyToStart);
}

TEST_F(Play, ASpawnThatIsHeldBackGoesOnWhereItStopped) {
    Load({kStart, kWideFloor});
    Story story;
    Game::WillRespawnEvent.Add(&story, &Game::CancelRespawn);
    Game::Respawn(false, 0);
    EXPECT_EQ(story.Take().back(), "CanceledSpawn");
    EXPECT_EQ(Time::Scale(), 0);

    Game::ContinueRespawn();
    // The rest follows without a second world reset or will respawn; raising the latter again
    // would run the cancelling listener again.
    EXPECT_THAT(story.Take(), ElementsAre("unfreeze", "SpawningForStart", "ball reset", "ReadyToStart"));
}

TEST_F(Play, LeavingJustAfterASpawnLeavesTheBallParked) {
    Load({kStart, kWideFloor});
    const Raises deaths(Game::WillDieEvent);
    Game::Respawn(false, 0);
    Game::Pause();
    Wait(0.5);
    Game::Unpause(false);
    Game::UnloadLevel();
    // Leaves time for a leftover delay or callback to show. The parked ball is far from the floor
    // and must not count as fallen.
    Wait(5);
    ExpectParked();
    EXPECT_EQ(deaths.count, 0);
}

TEST_F(Play, LeavingDuringTheFinishLeavesTheBallParked) {
    for (const float after : {0.1f, 1.f}) { // While it glides, and while it bobs.
        Start({kStart, kWideFloor, Gate(3)});
        Drag({0, 0.3f}, 0.2f);
        ASSERT_TRUE(WaitFor(Finished));
        Wait(after);
        // Counting starts after the wait, so just a finish raised from here on is seen.
        const Raises finishes(Game::GameFinishEvent);
        Game::UnloadLevel();
        Wait(2);
        ExpectParked();
        EXPECT_EQ(finishes.count, 0);
    }
}

TEST_F(Play, ALevelWithoutATemplateCanBeLeft) {
    Start({kStart, kWideFloor});
    Game::LoadLevel("Nowhere", 9);
    ASSERT_TRUE(WaitUntil([] { return !Game::IsLevelLoading(); }));
    // A missing template is logged and ends the loading, and the old level is gone all the same.
    EXPECT_TRUE(log.Has("ERROR : level 9 prefab not found at path: Nowhere"));
    EXPECT_EQ(Scene::Find("LEVEL Level.01"), nullptr);

    Game::Respawn(false, 0);
    Wait(0.5);
    Game::Pause();
    Game::Unpause(false);
    Game::UnloadLevel();
    Wait(5);
    ExpectParked();

    // A second unload has nothing to leave and must not report a change of state.
    const Raises changes(Game::GameStateChangedEvent);
    Game::UnloadLevel();
    EXPECT_EQ(changes.count, 0);
}

TEST_F(Play, AFirstTouchOnADyingBallDoesNotDropTheRespawn) {
    Start({kStart, kWideFloor});
    // With an economy it is the interface that answers a death, after a fade.
    SceneObject::Create("Economy").Add<Economy>();
    Game::WillDieEvent.Add(&ball(), [] { Game::Respawn(false, 0.5f); });
    PushOffTheEdge();
    ASSERT_TRUE(WaitFor(WillSpawn));
    // The tap falls into the delay of 0.5 s. If it began play, the state would leave WillSpawn
    // before the ball is back.
    Tap();
    EXPECT_EQ(Game::gameState, WillSpawn);
    Wait(0.5);
    EXPECT_EQ(Game::gameState, ReadyToStart);
}

TEST_F(Play, ARestartJustAfterASpawnCannotBeTouchedAway) {
    Load({kStart, kWideFloor});
    Game::Respawn(false, 0);
    Game::StopBall();
    Game::Respawn(true, 0.25f);
    // After 0.15 s the delay of 0.25 s is still running, so the tap must not start the run that is
    // about to be replaced.
    Wait(0.15);
    Tap();
    Wait(0.1);
    EXPECT_EQ(Game::gameState, ReadyToStart);
}

TEST_F(Play, ALevelThatStandsInABareSceneStartsByItself) {
    // The level has to stand in the scene before the game is made, which then spawns the ball
    // there without a call to load or respawn.
    MakeFromYaml(fmt::format("{{name: LEVEL, position: [7, 0, 0], children: [{}, {}]}}", kStart, kWideFloor));
    Resources::Require<Template>("_GAME_")->Instantiate();
    Wait(1);
    EXPECT_EQ(Game::gameState, ReadyToStart);
    EXPECT_THAT(body().position(), IsNear({7, 0.5f, 0}, 0.01f));
}

TEST_F(Play, ALaterReleaseComesOnThe301stFrameAfterTheFirstRequest) {
    Start({kStart, kWideFloor});
    // A weak pointer, so that the test does not itself keep the template alive.
    const std::weak_ptr<Template> unused = Resources::Require<Template>("Audio");
    Game::UnloadResourcesLater();
    RunFrames(100);
    // Does not restart the count, or the release would come 100 frames later.
    Game::UnloadResourcesLater();
    RunFrames(200);
    EXPECT_FALSE(unused.expired());
    RunFrames(1);
    EXPECT_TRUE(unused.expired());
}

TEST(LevelTimer, CountsOnlyWhileItRunsAndStopsForGoodAtTheLimit) {
    GameTimeKeeper& timer = *GameTimeKeeper::GetInstance();
    timer.StartTimer();
    Scene::RunFrame(60);
    // Starting a running timer and stopping a stopped one change nothing: 60 + 4 + 1.3 s are
    // counted, the 5 s in between are not.
    timer.StartTimer();
    Scene::RunFrame(4);
    timer.StopTimer();
    Scene::RunFrame(5);
    timer.StopTimer();
    timer.StartTimer();
    Scene::RunFrame(1.3);
    EXPECT_EQ(timer.ToString(), "01:05.30");

    // Goes past an hour, so the time sticks at 59:59.99. Starting again does not lift the limit,
    // but a reset clears the time.
    Scene::RunFrame(3600);
    timer.StopTimer();
    timer.StartTimer();
    EXPECT_EQ(timer.sessionTimerState, GameTimeKeeper::TimerState::hitlimit);
    EXPECT_EQ(timer.ToString(), "59:59.99");
    timer.ResetTimer();
    EXPECT_EQ(timer.ToString(), "00:00.00");
}

} // namespace
} // namespace velk
