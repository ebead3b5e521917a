/*
 * Plays a small course through the driver, frame by frame, and checks the game from outside: its
 * state, its timer, the touches the autopilot makes and the JSON that scripts print. Checks that
 * must hold during play hang on the afterFrame hook, which has to be set before the driver is told
 * to steer or wait. The script tests read their output back after the script has thrown on its
 * last or a middle line.
 */
#include "drive/driver.h"

#include <gtest/gtest.h>

#include <sstream>

#include "ball/ball_behaviour.h"
#include "drive/observation.h"
#include "drive/script.h"
#include "platform/input/input.h"
#include "play/game.h"
#include "play/level_finish_activator.h"
#include "support/frames.h"
#include "support/paths.h"

namespace velk {
namespace {

Driver::Options TwoButtons() {
    return {.course = SourcePath("tests/courses/two-buttons.yaml")};
}

TEST(MainRoad, TheGateIgnoresTheBallUntilBothButtonsArePressed) {
    Driver driver(TwoButtons());
    int pressed = 0;
    bool passedShutGate = false;
    LevelFinishActivator::LevelFinishActivatorOnEvent.Add(&Tracked::Forever(), [&](SceneObject&) { ++pressed; });
    driver.afterFrame = [&] {
        const Vec3 toGate =
            Game::level()->FindChild("Level Finish")->position() - BallBehaviour::GetInstance()->object().position();
        // The ball counts as at the gate when it is within 0.6 of it, height ignored, with exactly
        // one button pressed. The |= keeps a single such frame remembered to the end.
        passedShutGate |= pressed == 1 && Length(Flat(toGate)) < 0.6f;
    };
    EXPECT_TRUE(driver.Steer(30));
    EXPECT_TRUE(passedShutGate);
    EXPECT_EQ(pressed, 2);
}

TEST(MainRoad, AFallRespawnsAndTheAutopilotTakesTheRouteUpAgain) {
    Driver driver(TwoButtons());
    driver.Steer(1);
    driver.Drag({0.9f, 0.5f}, {0.1f, 0.5f}, 0.2);
    driver.WaitUntil([] { return Game::gameState == GameState::ReadyToStart; }, "the respawn");
    EXPECT_TRUE(driver.Steer(30));
}

TEST(MainRoad, APauseStopsTheTimerAndTheWorld) {
    Driver driver(TwoButtons());
    driver.Steer(1);
    Game::Pause();
    driver.RunFrame();
    const Json paused = Observation::State();
    driver.Wait(3);
    EXPECT_EQ(Observation::State(), paused);
    Game::Unpause(true);
    driver.Wait(0.5);
    // One second before the pause and half a second after it make 1.5; the three seconds waited in
    // between must not show.
    EXPECT_NEAR(Game::levelTime(), 1.5, 0.05);
}

TEST(Autopilot, KeepsToWhatAThumbCanDo) {
    constexpr int kRate = 120;
    constexpr float kHeight = 720, kRounding = 1e-3f;
    Driver::Options options = TwoButtons();
    options.framesPerSecond = kRate;
    options.sloppy = true;
    Driver driver(options);

    Vec2 start, last;
    // Minus one lets the first touch pass the check for a 0.08 second gap, as no finger has been
    // lifted yet.
    double liftedAt = -1;
    driver.afterFrame = [&] {
        if (Input::touches().empty()) return;
        const Touch touch = Input::touches().front();
        if (touch.phase == Touch::Phase::Began) {
            EXPECT_GE(Time::Real() - liftedAt, 0.08);
            start = last = touch.position;
        }
        // The exchange hands over the previous position while storing the new one. Three screen
        // heights a second is 18 pixels a frame at 720 high and 120 frames a second.
        EXPECT_LE(Distance(std::exchange(last, touch.position), touch.position) / kHeight * kRate, 3 + kRounding);
        EXPECT_LE(Distance(start, touch.position) / kHeight, 0.6f + kRounding);
        if (touch.isOver()) liftedAt = Time::Real();
    };
    EXPECT_TRUE(driver.Steer(40));
}

TEST(Scripts, PrintOnlyJsonAndNameTheLineThatFails) {
    std::istringstream script("# Push off.\ndrag 0.5 0.3 0.5 0.7 0.2\nstate\n\ntap buttonNowhere\nstate\n");
    std::ostringstream out;
    EXPECT_THAT([&] { RunScript(TwoButtons(), script, out); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("line 5:")));
    const Json state = Json::Parse(out.str()).value();
    EXPECT_EQ(state["gameState"], Json("Playing"));
    EXPECT_GT(state["ball"]["velocity"].AsArray()->at(2).AsNumber(), 2);
}

TEST(Scripts, OpenShowsADialogThatNoTapReaches) {
    std::istringstream script("map\nopen dialogCrossPromo\nstate\nopen dialogNowhere\n");
    std::ostringstream out;
    EXPECT_THAT([&] { RunScript({}, script, out); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("line 4:")));
    const Json state = Json::Parse(out.str()).value();
    EXPECT_EQ(state["dialogs"], Json(Json::Array{Json("dialogCrossPromo")}));
}

} // namespace
} // namespace velk
