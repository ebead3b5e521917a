/*
 * Plays through the interface as a user would, with taps, drags, the back key and trips to the
 * background, starting from the map that the fixture's constructor reaches. Results are read from
 * the open dialogs, the buttons that can be pressed, the game's state and clock, the stock of
 * lives and the analytics file. Many tests act while a fade or a spawn is still under way, so the
 * length and order of their waits are part of what they check.
 */
#include "ui/user_interface.h"

#include <filesystem>

#include "app/globals.h"
#include "ball/audio.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/resources.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "support/frames.h"
#include "support/paths.h"
#include "ui/game_fixture.h"
#include "ui/hud/display_all_lives.h"

namespace velk {
namespace {

using testing::HasSubstr;

class Interface : public GameFixture {
protected:
    Interface() { ReachMap(); }

    static UserInterface& ui() { return *UserInterface::GetInstance(); }
    // A file that does not exist yet reads as empty, so a check on it fails in the normal way.
    static std::string analytics() { return Files::Read(DataFolder::PathOf("analytics.jsonl")).value_or(""); }

    void LeaveAndReturn() {
        game.SetAway(true);
        game.Wait(5);
        game.SetAway(false);
    }
    // Returns only once touches are taken again, and a moment later, so that callers can look at
    // once for dialogs on the map.
    void LeaveLevel() {
        Tap("buttonPause");
        Tap("buttonMenu");
        game.WaitUntil(UserInterface::touchActive, "the way back");
        game.Wait(0.2);
    }
};

// The first Back uncovers dialogPlayPoints, the second the bare map, and the third, with nothing
// left to close, asks to quit. The highlight rests while dialogs are open and is back on the map.
TEST_F(Interface, TheBackKeyClosesOneDialogAtATimeAndThenQuits) {
    SetStock(100, 0);
    Tap("button level 1");
    Tap("buttonPlayWildcard");
    EXPECT_FALSE(ui().IsHighlighting());
    game.Back();
    WaitForDialogs({"dialogPlayPoints"});
    EXPECT_TRUE(CanPress("buttonPlay"));
    EXPECT_FALSE(CanPress("buttonHelp"));
    game.Back();
    WaitForMap();
    EXPECT_TRUE(ui().IsHighlighting());
    EXPECT_FALSE(Scene::quitRequested());
    game.Back();
    EXPECT_TRUE(Scene::quitRequested());
}

TEST_F(Interface, ADialogClosedInTheFrameAfterItOpenedGoes) {
    game.Tap("buttonHelp");
    game.Back();
    WaitForMap();
    // Long enough to reveal an opening fade that outlived the closing.
    game.Wait(0.5);
    EXPECT_TRUE(Dialogs().empty());
}

TEST_F(Interface, TheButtonTheBackKeyAndTheBackgroundEachStopTheClock) {
    const std::function<void()> ways[] = {[&] { game.Tap("buttonPause"); }, [&] { game.Back(); },
                                          [&] { LeaveAndReturn(); }};
    game.StartLevel(1);
    // This first touch starts the run, and with it the clock that the loop compares.
    TapBeside();
    for (const auto& pause : ways) {
        const float before = Game::levelTime();
        pause();
        game.Wait(2);
        EXPECT_EQ(Dialogs(), Names{"dialogPause"});
        // Two seconds pass in the pause, yet the clock may gain only the few frames that it takes
        // to stop.
        EXPECT_NEAR(Game::levelTime(), before, 0.06f);
        // Back works both ways: in the second round it has opened the pause and now closes it.
        game.Back();
        game.Wait(1);
        EXPECT_EQ(Game::gameState, GameState::Playing);
        EXPECT_NEAR(Game::levelTime(), before + 1, 0.1f);
    }
    EXPECT_THAT(analytics(), HasSubstr("level 001:on floor"));
}

TEST_F(Interface, LeavingTheAppJustAfterAResumeStillShowsThePause) {
    game.StartLevel(1);
    TapBeside();
    Tap("buttonPause");
    game.Back();
    // The pause is still closing when the app goes away, and it must end up open and usable all
    // the same.
    LeaveAndReturn();
    game.Wait(1);
    EXPECT_TRUE(CanPress("buttonPlay"));
}

TEST_F(Interface, AResetBetweenTwoHastyPausesDoesNotFreezeTheGame) {
    game.StartLevel(1);
    Tap("buttonPause");
    game.Back();
    game.Back();
    // The reset button can be pressed for just a moment between the two pauses, and the tap has to
    // fall into it.
    game.WaitUntil([] { return CanPress("buttonReset"); }, "the dialog to blink", 0.2);
    game.Tap("buttonReset");
    Tap("buttonPlay");
    WaitForSteering();
}

TEST_F(Interface, NothingPressedBeforeTheFirstMoveStartsTheRun) {
    game.StartLevel(1);
    // The first press comes while the level is still fading in.
    for (const char* button : {"buttonPause", "buttonPlay", "buttonReset", "buttonPause", "buttonRestart"}) Tap(button);
    WaitForSteering();
    LeaveAndReturn();
    // Neither the buttons nor the trip to the background may count as a first move. The life is
    // spent only by the tap below, which takes 100 to 99.
    EXPECT_EQ(Game::gameState, GameState::ReadyToStart);
    EXPECT_EQ(Economy::lives(), 100);
    EXPECT_THAT(analytics(), HasSubstr("level 001:start"));

    TapBeside();
    EXPECT_EQ(Economy::lives(), 99);
}

TEST_F(Interface, APauseInAnyFrameOfTheBallsArrivalKeepsFingersFromIt) {
    game.StartLevel(1);
    // Tries a pause from 0 to 19 sixtieths of a second after touches return, about a third of a
    // second in all. The assertion ends the test at the first failure and prints the offset.
    for (int frames = 0; frames < 20; ++frames) {
        Tap("buttonPause");
        game.Tap("buttonRestart");
        game.WaitUntil(UserInterface::touchActive, "the spawn");
        game.Wait(frames / 60.0);
        game.Back();
        Tap("buttonPlay");
        ASSERT_EQ(Game::gameState, GameState::ReadyToStart) << frames;
    }
}

TEST_F(Interface, ADeathBlacksOutTakesNoInputAndRespawns) {
    game.StartLevel(1);
    game.Steer(1);
    SceneObject& level = *Game::level();
    // Hiding the level takes the floor from under the ball. It is shown again during the fall, so
    // that there is a floor to respawn on.
    level.setActive(false);
    game.WaitUntil(Game::dying, "the fall");
    level.setActive(true);
    // A dying ball cannot be paused, so no dialog and no button may appear.
    game.Back();
    EXPECT_TRUE(Observation::Buttons().empty());
    game.WaitUntil(UserInterface::touchActive, "the respawn");
    // Touches return while the screen is still nearly black; half a second later the cover is not
    // just clear but disabled.
    EXPECT_GT(ui().blackScreen->color().a, 0.9f);
    game.Wait(0.5);
    EXPECT_TRUE(Observation::CanSteer());
    EXPECT_FALSE(ui().blackScreen->enabled());
    EXPECT_EQ(Observation::Buttons(), Names({"buttonPause", "buttonReset"}));
}

TEST_F(Interface, ALevelWhoseTemplateIsMissingCanBeLeftForAWorkingMap) {
    const std::string resources = Resources::Folder();
    const TemporaryFolder withoutLevels;
    // Links every entry except LevelPrefabs, so the other resources still load and just the levels
    // are absent.
    for (const auto& entry : std::filesystem::directory_iterator(resources))
        if (const std::string name = entry.path().filename(); name != "LevelPrefabs")
            std::filesystem::create_symlink(entry, withoutLevels / name);
    Resources::SetFolder(withoutLevels.path());

    const CapturedLog log;
    game.StartLevel(20);
    EXPECT_TRUE(log.Has("level 20 prefab not found"));
    // With no level in place, touching, pausing, restarting and leaving must all still work.
    TapBeside();
    Tap("buttonPause");
    Tap("buttonRestart");
    LeaveLevel();
    EXPECT_TRUE(CanPress("button level 20"));

    // With the real folder back, a level that can be finished shows that the failed load left
    // nothing behind.
    Resources::SetFolder(resources);
    game.StartLevel(1);
    Finish();
}

TEST_F(Interface, TheReminderOfLowLivesComesOnceUntilTheyHaveRisen) {
    // The rows build on each other. The reminder is due at 20 lives or fewer: 20 shows it, 19
    // stays silent because it has been shown, 21 arms it again and 3 shows it anew. No run is
    // started, so leaving costs no life.
    for (const auto& [lives, reminds] : {std::pair{21, false}, {20, true}, {19, false}, {21, false}, {3, true}}) {
        SetStock(lives, 0);
        game.StartLevel(1);
        LeaveLevel();
        EXPECT_EQ(Dialogs(), reminds ? Names{"dialogNoLivesNew"} : Names{}) << lives;
        if (reminds) Tap("buttonLater");
    }
}

TEST_F(Interface, TheSoundSwitchesShowTheSameOnTheMapAndInThePause) {
    const auto icon = [](const Button& button) {
        return button.object().child(0).Get<Image>()->sprite()->resourceName();
    };
    Tap("buttonSound");
    EXPECT_EQ(icon(*ui().buttonSound), "Icons/SoundOff");
    game.StartLevel(1);
    Tap("buttonPause");
    // The sound was switched off on the map, so this tap turns it on again, while the music goes
    // off for the first time.
    Tap("buttonSound");
    Tap("buttonMusic");
    Tap("buttonMenu");
    WaitForMap();
    EXPECT_TRUE(Audio::isEnabledSound() && !Audio::isEnabledMusic());
    EXPECT_EQ(icon(*ui().buttonSound), "Icons/SoundOn");
    EXPECT_EQ(icon(*ui().buttonMusic), "Icons/MusicOff");
}

TEST_F(Interface, TheCheckpointLabelRisesAndGoesEachTime) {
    game.StartLevel(1);
    // The second round shows that the label starts afresh instead of staying where the first one
    // left it.
    for (int checkpoint : {1, 2}) {
        Game::FireCheckpointActivatedEvent(checkpoint);
        game.Wait(0.3);
        EXPECT_TRUE(Shows({"CHECKPOINT"}));
        EXPECT_NEAR(ui().labelCheckpoint->rectTransform().anchoredPosition().y, 350, 4);
        game.Wait(0.4);
        EXPECT_FALSE(Shows({"CHECKPOINT"}));
    }
}

TEST_F(Interface, TheHighlightPulsesEveryOneAndAHalfSeconds) {
    CanvasRect& rect = ui().buttonHelp->rectTransform();
    ui().StartHighlighting(&rect, 1.8f, 1);
    for (int pulse = 0; pulse < 2; ++pulse) {
        game.Wait(0.9);
        EXPECT_EQ(rect.object().localScale().x, 1);
        game.Wait(0.15);
        EXPECT_GT(rect.object().localScale().x, 1.4f);
        // Completes the period: 0.9 + 0.15 + 0.45 is 1.5 seconds, so the second round samples the
        // same two phases.
        if (pulse == 0) game.Wait(0.45);
    }
    // Stopped in the middle of a pulse, the scale must be back at once, without a frame in
    // between.
    ui().StopHighlighting(1);
    EXPECT_EQ(rect.object().localScale().x, 1);
}

TEST_F(Interface, TheTopMenuThatWasFadedOutReturnsWhenTheMapComesToRest) {
    ui().FadeOutTopMenu();
    game.Wait(0.1);
    EXPECT_NEAR(ui().displayAllLives->canvasGroup->alpha, 0.5f, 0.1f);
    // Half faded is already too late to press.
    EXPECT_FALSE(CanPress("buttonHelp") || CanPress("buttonNotifications"));
    game.Drag({0.7f, 0.5f}, {0.3f, 0.5f}, 0.2, 0.3);
    game.Wait(1);
    EXPECT_EQ(ui().buttonHelp->object().Get<CanvasGroup>()->alpha, 1);
    EXPECT_TRUE(CanPress("buttonHelp") && CanPress("buttonNotifications"));
}

} // namespace
} // namespace velk
