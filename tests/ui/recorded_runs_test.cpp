/*
 * Records a run of level one and replays it, then does the same check on the tutorial that comes
 * with the level. The fixture starts the game with its recorder, enters the level and counts the
 * swipes that a replay announces. WatchToTheEnd serves both tests and expects a replay that is
 * already running.
 */
#include "ball/ball_behaviour.h"
#include "platform/canvas/image.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "play/level_controller.h"
#include "support/frames.h"
#include "ui/game_fixture.h"
#include "ui/tutorial/tutorial_interface.h"
#include "ui/tutorial/tutorial_record_control.h"
#include "ui/tutorial/tutorial_touch_view.h"

namespace velk {
namespace {

class RecordedRuns : public GameFixture {
protected:
    RecordedRuns() : GameFixture({.recorder = true}) {
        ReachMap();
        game.StartLevel(1);
        game.Wait(1);
        GameRecorderPlayer::ShowSwipeEvent.Add(&Tracked::Forever(), [this](auto...) { ++swipes; });
    }

    static GameRecorderPlayer& player() { return *TutorialInterface::GetInstance()->recordControl->gameRecorderPlayer; }
    static Vec3 ballPosition() { return BallBehaviour::GetInstance()->object().position(); }

    void WatchToTheEnd() {
        // Leaves only this method on failure; the calling test goes on with its own checks.
        ASSERT_TRUE(player().isPlaying);
        const Image& hand = *TutorialInterface::GetInstance()->touchView->hand;
        // The hand's opacity is the product of two alphas, so either can hide it: 1 times 0.4 does
        // not count as shown.
        game.WaitUntil([&] { return hand.isLive() && hand.color().a * hand.tint().a > 0.5f; }, "the hand");
        game.WaitUntil([] { return !player().isPlaying; }, "the end of the replay");
        EXPECT_EQ(swipes, std::ssize(player().record().flicks));
    }

    int swipes = 0;
};

TEST_F(RecordedRuns, WhatRecTookDownPlayShowsAgainWithItsSwipes) {
    // Nothing has been recorded yet, so there is nothing to play.
    EXPECT_FALSE(CanPress("buttonPlay"));
    Tap("buttonRec");
    EXPECT_EQ(Game::gameState, GameState::ReadyToStart);
    game.Steer(2);
    game.Tap("buttonRec");
    const Vec3 end = ballPosition();
    EXPECT_TRUE(Files::Exists(DataFolder::PathOf("GameRecording_Level01.xml")));

    Tap("buttonPlay");
    // The replay must first take the ball back from where the recording ended. Otherwise the
    // comparison after it would hold even if the ball never moved.
    EXPECT_GT(Distance(ballPosition(), end), 3);
    WatchToTheEnd();
    EXPECT_THAT(ballPosition(), IsNear(end, 0.5f));

    Tap("buttonPause");
    Tap("buttonMenu");
    EXPECT_FALSE(CanPress("buttonRec"));
    game.StartLevel(2);
    EXPECT_TRUE(CanPress("buttonRec"));
    EXPECT_FALSE(CanPress("buttonPlay")) << "the record is another level's";
}

TEST_F(RecordedRuns, TheTutorialOfLevelOneLeadsFromItsStartToItsGate) {
    constexpr const char* kAdvice = "if the level has changed, run scripts/tutorial-record.sh";
    // Noted before the replay moves the ball, to show that the recording begins where the level
    // does.
    const Vec3 start = ballPosition();
    TutorialInterface::Play();
    game.Wait(0.1);
    EXPECT_THAT(ballPosition(), IsNear(start, 0.1f)) << kAdvice;
    WatchToTheEnd();
    EXPECT_LT(Distance(Flat(ballPosition()), Flat(LevelController::FinishOf(*Game::level())->position())), 5)
        << kAdvice;
}

} // namespace
} // namespace velk
