#include "drive/monkey.h"

#include "app/globals.h"
#include "platform/scene/time.h"
#include "ui/game_fixture.h"
#include "ui/user_interface.h"

namespace velk {
namespace {

class RandomPlay : public GameFixture, public testing::WithParamInterface<int> {
protected:
    RandomPlay() : GameFixture({.seed = static_cast<std::uint64_t>(GetParam())}) {}

    /// From wherever the game stands, as a player would.
    void FindTheWayBack() {
        constexpr int kMostSteps = 60;
        for (int step = 0; step < kMostSteps && !Observation::IsOnMap(); ++step) {
            const auto ways = {"outsideCloserDialogs", "buttonMenu", "menuButton", "buttonDecline", "buttonPause"};
            const auto way = std::ranges::find_if(ways, CanPress);
            if (Globals::appState == AppState::menu && !UserInterface::GetInstance()->currentModalDialogs.empty())
                game.Back();
            else if (way != ways.end())
                game.Tap(*way);
            else if (Dialogs().size() > 1)
                TapBeside();
            game.Wait(0.5);
        }
    }
};

TEST_P(RandomPlay, AlwaysLeavesAWayBackToAWorkingMap) {
    Monkey monkey(game, GetParam());
    ReachMap();
    for (int round = 0; round < 8; ++round) {
        // Few lives bring the dialogs about them into play.
        if (round % 2) SetStock(2, round % 3);
        monkey.Play(120);
        game.Wait(1);
        FindTheWayBack();
        ASSERT_TRUE(Observation::IsOnMap()) << "round " << round << ": " << Observation::State().ToString();
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(Game::gameState, GameState::NoGame);
    }
    SetStock(50, 0);
    game.StartLevel(1);
    EXPECT_TRUE(game.Steer(30));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(1, 3));

} // namespace
} // namespace velk
