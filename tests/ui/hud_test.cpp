/*
 * Checks the counters and bars shown during play against the economy and the level's timer. Each
 * test opens the displays, changes the stock or the time, runs frames and compares texts, colours
 * and fill. Animations are stepped at 100 frames per second to sample them at chosen moments,
 * while single long frames move the timer by an exact amount.
 */
#include "app/globals.h"
#include "screen_fixture.h"
#include "ui/hud/display_all_lives.h"
#include "ui/hud/display_all_wildcards.h"
#include "ui/hud/level_displays.h"

namespace velk {
namespace {

constexpr Color kRed{1, 71 / 255.f, 71 / 255.f, 1};

class Hud : public ScreenFixture {
protected:
    template <class T>
    T& Display() {
        return *root.GetBelow<T>(true);
    }

    /// Starts the level's timer, at which level 1 loses its fifth point after 9 seconds and its last after 31.
    GameTimeKeeper& StartTimer() {
        SceneObject::Create("_GAME_").Add<Game>();
        Game::currentLevelNumber = 1;
        RunFrames(1);
        GameTimeKeeper::GetInstance()->StartTimer();
        return *GameTimeKeeper::GetInstance();
    }

    // Must stay ahead of the counter below, which is looked up under it.
    SceneObject& root = Open("hud/Displays");
    DisplayAllLives& lives = Display<DisplayAllLives>();
};

TEST_F(Hud, OnlyASingleSpentLifeFloatsAMark) {
    const SceneObject& mark = lives.imageMinusOne->object();
    // Two lives leave at once, from 100 to 98, and that raises no mark.
    Economy::AddLives(-2);
    RunFrames(1);
    EXPECT_EQ(lives.label->text(), "98");
    EXPECT_FALSE(mark.isActive());

    Economy::ConsumeLife();
    // After 0.35 seconds the mark is half faded; after 0.66 it is gone.
    RunSeconds(0.35, 100);
    EXPECT_TRUE(mark.isActive());
    EXPECT_NEAR(lives.imageMinusOne->rectTransform().anchoredPosition().y, -165, 0.1f);
    EXPECT_NEAR(lives.imageMinusOne->color().a, 0.5f, 1e-3f);
    RunSeconds(0.31, 100);
    EXPECT_FALSE(mark.isActive());
}

TEST_F(Hud, CountersTurnRedWhenLowAndLivesGreenInTheWildcardMode) {
    auto& wildcards = Display<DisplayAllWildcards>();
    Economy::AddLives(-79);
    Economy::AddWildcards(-2);
    // The first pass sees 21 lives in white. Each pass ends by spending one of both, so the second
    // sees 20 lives in red, and one card fewer is red as well.
    for (const Color expected : {kWhite, kRed}) {
        RunFrames(1);
        EXPECT_EQ(lives.label->color(), expected);
        EXPECT_EQ(wildcards.label->color(), expected);
        Economy::ConsumeLife();
        Economy::ConsumeWildcard();
    }

    // The stock is down to 19 lives by now, yet the mode's green takes the place of the red.
    Game::currentGameMode = GameMode::NormalWildcard;
    RunFrames(1);
    EXPECT_EQ(lives.background->color(), Globals::colorWildcard);
    EXPECT_GT(lives.label->color().g, lives.label->color().r);
}

TEST_F(Hud, AHeldCounterCountsARewardUpOnceItsIconsArriveEvenInAPause) {
    int finished = 0;
    GenericDialog::DialogFinishedUpdatingEvent.Add(&lives, [&] { ++finished; });
    // With time stopped, the counter has to animate on unscaled time.
    Time::SetScale(0);
    // Cut off from the economy, the counter stays at 100 although the stock is already 125.
    lives.SetSyncWithEconomy(false);
    Economy::AddLives(25);

    // Returns how long the whole show takes. The number holds still at 0.59 seconds, has reached
    // 112 at 0.9, and is at 125 with the event raised once by 1.24.
    EXPECT_FLOAT_EQ(lives.AddAnimated(25, root.Get<CanvasRect>(), 80, false), 1.23f);
    RunSeconds(0.59, 100);
    EXPECT_EQ(lives.label->text(), "100");
    RunSeconds(0.31, 100);
    EXPECT_EQ(lives.label->text(), "112");
    EXPECT_EQ(finished, 0);
    RunSeconds(0.34, 100);
    EXPECT_EQ(lives.label->text(), "125");
    EXPECT_EQ(finished, 1);

    // Without a place for icons to start from there is nothing to wait for: the result is 0 and
    // the number changes in the next frame.
    EXPECT_EQ(lives.AddAnimated(1, nullptr, 80, false), 0);
    RunFrames(1);
    EXPECT_EQ(lives.label->text(), "126");
    // The economy never received that last life, so going back in sync drops the counter from 126
    // to 125.
    lives.SetSyncWithEconomy(true);
    EXPECT_EQ(lives.value, 125);
}

TEST_F(Hud, ThePointsDrainOneAFrameAndComeBackWhenTheTimeStartsOver) {
    GameTimeKeeper& timer = StartTimer();
    auto& points = Display<DisplayGamePoints>();
    auto& time = Display<DisplayGameTime>();
    points.Show();
    time.Show();
    // A quarter of the 9 seconds for the fifth point is gone, which leaves 0.75 of the bar.
    Scene::RunFrame(2.25);
    EXPECT_FLOAT_EQ(points.slider->fillAmount(), 0.75f);
    EXPECT_EQ(time.minsecText->text() + time.hundredsText->text(), "00:02.25");

    // The time is now past the 31 seconds of the last point, but a single frame takes just one
    // point away. The remaining four need further frames.
    Scene::RunFrame(60);
    EXPECT_EQ(points.currentPoints, 4);
    RunSeconds(0.3);
    EXPECT_EQ(points.currentPoints, 0);
    EXPECT_LT(points.points[0]->tint().r, 0.2f);

    timer.ResetTimer();
    RunFrames(1);
    EXPECT_EQ(points.currentPoints, 5);
    EXPECT_EQ(points.points[0]->tint(), kWhite);
    EXPECT_EQ(points.slider->fillAmount(), 1);
}

TEST_F(Hud, TheBestTimeBarEmptiesAtTheRecord) {
    StartTimer();
    auto& best = Display<DisplayGameBestTime>();
    best.Show();
    Scene::RunFrame(2);
    EXPECT_EQ(best.slider->fillAmount(), 1);

    // With a record of 8 seconds, 6 seconds leave (8 - 6) / 8 = 0.25. At 10 seconds the bar stays
    // at 0 instead of going below it.
    best.SetTime(8);
    for (const float fill : {0.25f, 0.f}) {
        Scene::RunFrame(4);
        EXPECT_FLOAT_EQ(best.slider->fillAmount(), fill);
    }
}

} // namespace
} // namespace velk
