/*
 * Plays the game from the map through its level, pause and result dialogs, pressing buttons by
 * name as a player would. The tests compare the texts on screen, the stack of open dialogs and the
 * stock of lives and cards. Results depend on how long the autopilot takes on level 1, so they
 * rely on the range stated at Finish: 6.75 to 9 seconds, plus any dawdling.
 */
#include "ui/game_fixture.h"
#include "ui/hud/display_all_lives.h"
#include "ui/hud/display_all_points.h"
#include "ui/user_interface.h"

namespace velk {
namespace {

using testing::Contains;
using testing::StartsWith;

class LevelDialogs : public GameFixture {
protected:
    LevelDialogs() { ReachMap(); }

    // These read what the counters show, which can lag behind the economy while they count up.
    static int shownPoints() { return UserInterface::GetInstance()->displayAllPoints->displayedValue; }
    static int shownLives() { return UserInterface::GetInstance()->displayAllLives->displayedValue; }
};

TEST_F(LevelDialogs, TellTheTimeForTheNextPoint) {
    Tap("button level 1");
    // Without a record the goal is the first point, at 31 seconds. The hundredths are a text of
    // their own.
    EXPECT_TRUE(Shows({"LEVEL 1", "YOUR BEST", "- - : - -", "TIME FOR", "1", "00:31.", "00", "FREE PLAY"}));
    Tap("buttonClose");

    // Four points make the fifth the goal: 9 seconds against a best of 10.25 is a difference of
    // -1.25.
    SetRecord(1, 10.25f, 4);
    Tap("button level 1");
    EXPECT_TRUE(Shows({"00:10.", "25", "TIME FOR", "5", "00:09.", "00", "-00:01.", "25"}));
}

TEST_F(LevelDialogs, FreePlayAsksFirstAndSpendsOneCard) {
    SetStock(100, 0);
    Tap("button level 1");
    Tap("buttonPlayWildcard");
    EXPECT_EQ(Dialogs(), Names({"dialogPlayPoints", "dialogNoWildcardsNew"}));
    Tap("outsideCloserDialogs");

    SetStock(100, 2);
    // The level's dialog stayed open beneath the refusal, so its button can be pressed again.
    Tap("buttonPlayWildcard");
    EXPECT_EQ(Dialogs(), Names{"dialogPlayWildcardActivate"});
    Tap("buttonYes");
    WaitForSteering();
    // The first touch starts the run. By then one of the two cards is spent and no life is.
    TapBeside();
    EXPECT_EQ(Game::gameState, GameState::Playing);
    EXPECT_EQ(Economy::wildcards(), 1);
    EXPECT_EQ(Economy::lives(), 100);
}

TEST_F(LevelDialogs, ResultsCountTheNewPointsUpBeforeTakingInput) {
    game.StartLevel(1);
    // Twelve seconds of dawdling put the run between 18.75 and 21 seconds. That misses the 18
    // seconds of the third point by less than ten, hence two points and a difference that begins
    // with -00:0.
    Finish(12);
    EXPECT_TRUE(Shows({"00:18.", "00"}));
    EXPECT_TRUE(Shows({"TIME FOR", "3"}));
    EXPECT_THAT(CanvasSurvey::Texts(), Contains(StartsWith("-00:0")));

    std::vector<int> counted{shownPoints()};
    game.WaitUntil(
        [&] {
            // Notes each new value while waiting for the menu button, so the list shows that
            // counting went one by one and was over before input was taken.
            if (shownPoints() != counted.back()) counted.push_back(shownPoints());
            return CanPress("buttonMenu");
        },
        "the results");
    EXPECT_EQ(counted, std::vector({0, 1, 2}));
    EXPECT_FALSE(CanPress("buttonShareOther"));
}

TEST_F(LevelDialogs, ASlowerRunIsHeldAgainstTheNextPointNotYetEarned) {
    // The run itself takes over 18 seconds, but with four points already earned it is measured
    // against the fifth.
    SetRecord(1, 11, 4);
    game.StartLevel(1);
    Finish(12);
    EXPECT_TRUE(Shows({"TIME FOR", "5"}));
    EXPECT_TRUE(Shows({"00:09.", "00"}));
}

TEST_F(LevelDialogs, MasteringALevelMakesItFreeAndItsRecordsEarnLives) {
    game.StartLevel(1);
    // Without dawdling the run stays within 9 seconds and earns five points at once.
    Finish();
    WaitForDialogs({"dialogFinish", "dialogFinish5Points"});
    EXPECT_TRUE(Shows({"Each new record earns", "+5"}));
    Tap("outsideCloserDialogs");
    EXPECT_TRUE(Shows({"BEST", "Mastered: this level is free to play"}));

    // A record of 30 seconds is certain to be beaten by the next run, while the five points keep
    // the level mastered.
    SetRecord(1, 30, 5);
    Tap("buttonReplay");
    WaitForSteering();
    Finish();
    // Just the first run cost a life; the replay of a mastered level was free. The reward of 5
    // then brings 99 to 104.
    EXPECT_EQ(shownLives(), 99);
    game.WaitUntil([] { return !!Shows({"BEST", "NEW RECORD!", "+5"}); }, "the record to blink", 2);
    game.WaitUntil([] { return CanPress("buttonMenu"); }, "the lives to land");
    EXPECT_EQ(shownLives(), 104);

    Tap("buttonMenu");
    game.StartLevel(1);
    // Two seconds of dawdling make this run slower than the record just set, so there is no
    // reward, and neither a life nor a card is spent.
    Finish(2);
    EXPECT_THAT(CanvasSurvey::Texts(), Contains(StartsWith("-00:0")));
    EXPECT_FALSE(Shows({"+5"}));
    EXPECT_EQ(Economy::lives(), 104);
    EXPECT_EQ(Economy::wildcards(), 5);
}

TEST_F(LevelDialogs, PauseResumesRestartsAndLeaves) {
    game.StartLevel(1);
    game.Steer(1);
    Tap("buttonPause");
    EXPECT_TRUE(Shows({"LEVEL 1", "RESUME"}));
    // A tap outside the dialog resumes the game, like its button.
    TapBeside();
    EXPECT_EQ(Game::gameState, GameState::Playing);

    Tap("buttonPause");
    Tap("buttonRestart");
    // A restart goes back to before the first move, with the clock at 0. Leaving from there costs
    // nothing more, so one life is gone in total.
    WaitForSteering();
    EXPECT_EQ(Game::gameState, GameState::ReadyToStart);
    EXPECT_EQ(Game::levelTime(), 0);

    Tap("buttonPause");
    Tap("buttonMenu");
    WaitForMap();
    EXPECT_EQ(Economy::lives(), 99);
}

TEST_F(LevelDialogs, PauseSwitchesToFreePlayOnceAndOnlyWithACard) {
    SetStock(100, 0);
    game.StartLevel(1);
    Tap("buttonPause");
    Tap("buttonPlayWildcard");
    EXPECT_EQ(Dialogs(), Names({"dialogPause", "dialogNoWildcards"}));
    Tap("outsideCloserDialogs");

    SetStock(100, 2);
    // Switching restarts the level in the new mode and takes one of the two cards. Asking a second
    // time brings up a notice and leaves the other card alone.
    Tap("buttonPlayWildcard");
    EXPECT_EQ(Game::gameState, GameState::ReadyToStart);
    EXPECT_EQ(Game::currentGameMode, GameMode::NormalWildcard);

    Tap("buttonPause");
    Tap("buttonPlayWildcard");
    EXPECT_EQ(Dialogs(), Names({"dialogPause", "dialogGameAlreadyWildcard"}));
    EXPECT_EQ(Economy::wildcards(), 1);
}

TEST_F(LevelDialogs, ASecondTapWhileThePauseDialogFadesDoesNotPauseAgain) {
    game.StartLevel(1);
    game.Steer(1);
    Tap("buttonPause");
    // Calls the driver directly, because the fixture's Tap would wait 0.3 seconds and let the
    // dialog finish fading.
    game.Tap("buttonPlay");
    EXPECT_FALSE(CanPress("buttonRestart"));
    TapBeside();
    EXPECT_EQ(Game::gameState, GameState::Playing);
}

} // namespace
} // namespace velk
