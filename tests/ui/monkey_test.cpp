/*
 * Lets a monkey play at random and checks after each round that the map can be reached again, that
 * no progress was lost and that the stores are within their limits. A round sets the stock, notes
 * the standing, plays, finds its way back and compares. The game is not restarted between rounds,
 * so a failure in a late round may stem from an earlier one.
 */
#include "drive/monkey.h"

#include "app/globals.h"
#include "economy/economy_variable_settings.h"
#include "platform/scene/time.h"
#include "support/long_form.h"
#include "ui/game_fixture.h"
#include "ui/user_interface.h"

namespace velk {
namespace {

class RandomPlay : public GameFixture, public testing::WithParamInterface<int> {
protected:
    RandomPlay() : GameFixture({.seed = static_cast<std::uint64_t>(GetParam())}) {}

    /// From wherever the game stands, as a player would.
    void FindTheWayBack() {
        // Bounds the search at 60 steps of half a second, so a dead end fails the test's assertion
        // instead of hanging it.
        constexpr int kMostSteps = 60;
        for (int step = 0; step < kMostSteps && !Observation::IsOnMap(); ++step) {
            const auto ways = {"outsideCloserDialogs", "buttonMenu", "menuButton", "buttonDecline", "buttonPause"};
            // The first name that can be pressed wins, so the order is one of preference. The
            // pause button comes last and is pressed only when none of the others can be.
            const auto way = std::ranges::find_if(ways, CanPress);
            if (Globals::appState == AppState::menu && !UserInterface::GetInstance()->currentModalDialogs.empty())
                game.Back();
            else if (way != ways.end())
                game.Tap(*way);
            else if (Dialogs().size() > 1)
                TapBeside();
            // Gives the last step time to take effect, and passes time when there was nothing to
            // press.
            game.Wait(0.5);
        }
    }
};

/// What the rules never take back: each level's best time and its points.
struct Standing {
    // Both lists start with level 1 at index 0.
    std::vector<float> records;
    std::vector<int> points;

    static Standing Now() {
        Standing standing;
        for (int level = 1; level <= Globals::levelsCount; ++level) {
            standing.records.push_back(Economy::GetLevelData(level)->record);
            standing.points.push_back(Economy::GetLevelData(level)->currentPoints);
        }
        return standing;
    }

    // A level without a record may change freely. Once it has one, the record must stay above zero
    // and not grow: after 8, a 7.5 passes while 9 and 0 fail. The test for zero is needed because
    // a lost record would otherwise look like a faster one.
    void ExpectNoWorseThan(const Standing& before, int round) const {
        for (std::size_t i = 0; i < records.size(); ++i) {
            const bool wasFinished = before.records[i] > 0;
            EXPECT_TRUE(!wasFinished || (records[i] > 0 && records[i] <= before.records[i])) << round;
            EXPECT_GE(points[i], before.points[i]) << "level " << i + 1 << ", round " << round;
        }
    }
};

TEST_P(RandomPlay, AlwaysLeavesAWayBackToAWorkingMap) {
    Monkey monkey(game, GetParam());
    ReachMap();
    // 120 actions a round: at length, forty seeds make a million.
    for (int round = 0; round < Rounds(8, 210); ++round) {
        // Stores that bring the dialogs about lives and free levels into play.
        switch (round % 4) {
            // The arguments are lives and wildcards. Rounds 0, 4 and so on keep whatever the round
            // before has left.
            case 1: SetStock(0, 0); break;
            case 2: SetStock(1, 0); break;
            case 3:
                for (int level = 1; level <= 3; ++level) SetRecord(level, 8, 5);
                break;
        }
        // Taken after the switch, which may itself overwrite records, so that only the monkey's
        // play is judged.
        const Standing before = Standing::Now();
        monkey.Play(120);
        game.Wait(1);
        FindTheWayBack();
        // Ends the test on failure, since the next round would start from an unknown place.
        ASSERT_TRUE(Observation::IsOnMap()) << "round " << round << ": " << Observation::State().ToString();
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(Game::gameState, GameState::NoGame);
        Standing::Now().ExpectNoWorseThan(before, round);
        EXPECT_TRUE(Economy::lives() >= 0 && Economy::lives() <= EconomyVariableSettings::maxLives);
        EXPECT_TRUE(Economy::wildcards() >= 0 && Economy::wildcards() <= EconomyVariableSettings::maxWildcards);
    }
    // The monkey may have used up the lives, so the stock is filled before the last level is
    // started.
    SetStock(50, 0);
    game.StartLevel(1);
    EXPECT_TRUE(game.Steer(30));
}

// The end of the range is excluded: with 40 rounds the seeds run from 1 to 40.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(1, 1 + Rounds(2, 40)));

} // namespace
} // namespace velk
