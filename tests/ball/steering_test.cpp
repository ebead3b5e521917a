/*
 * Drags a finger or the mouse across the screen and checks the velocity that the ball gets. A drag
 * is turned by the camera's yaw and scaled by surface, and its effect is read from the body a few
 * frames later. A test may start several scenes and compare their results, so what counts is often
 * a ratio to another run and not an absolute speed. Start resets the level between such runs.
 */
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "support/play_test.h"
#include "ui/user_interface.h"

namespace velk {
namespace {

class Steering : public PlayTest {
protected:
    float SpeedAfter(Vec2 drag, float seconds) {
        Drag(drag, seconds);
        // Vertical speed is left out, so that a falling ball can be compared with a rolling one.
        return Length(Flat(body().velocity()));
    }
};

TEST_F(Steering, ADragRollsTheBallThatWayAsTheCameraSeesIt) {
    for (const float yaw : {0.f, 37.f, 90.f, 180.f, 251.f, 359.f})
        for (const Vec2& drag : {Vec2(0, 1), Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0)}) {
            Start({fmt::format("{{name: Level Start, rotation: [0, {}, 0]}}", yaw), kWideFloor});
            Drag(drag * 0.15f, 0.1f);
            // A drag up the screen means forward and one to the right means right, both turned by
            // the yaw of the start.
            const Vec3 expected = AngleAxis(yaw, kUp) * Vec3(drag.x, 0, drag.y);
            EXPECT_LT(Angle(body().velocity(), expected), 6) << yaw << ": " << drag.x << ", " << drag.y;
            EXPECT_GT(Length(body().velocity()), 1);
        }
}

TEST_F(Steering, AStrokeGivesTheSameSpeedAtEveryFrameRateAndScreenSize) {
    // Half of 750 reference pixels x 1.5 x 3.5, for a step, on a mass of 5; two sevenths of it go into the spin.
    constexpr float kWithoutDrag = 375 * 1.5f * 3.5f * 0.02f / 5 * 5 / 7;
    for (const float seconds : {0.2f, 0.5f}) {
        std::vector<float> speeds;
        for (const int rate : {30, 60, 144})
            for (const int height : {720, 1440}) {
                // Rate and screen size are set before the level starts, so that the whole run uses
                // them.
                framesPerSecond = rate;
                Screen::height = height;
                Screen::width = height * 16 / 9;
                Start({kStart, kWideFloor});
                Drag({0, 0.5f}, seconds);
                Wait(0.5);
                speeds.push_back(Length(body().velocity()));
            }
        const auto [slowest, fastest] = std::ranges::minmax(speeds);
        EXPECT_LT(fastest / slowest, 1.05f) << testing::PrintToString(speeds);
        // Without losses the result would be 5.625. The ball keeps about 0.88 of it, or 4.95,
        // after the stroke and half a second of rolling.
        EXPECT_THAT(speeds, testing::Each(testing::FloatNear(0.88f * kWithoutDrag, 0.5f)));
    }
}

TEST_F(Steering, TheMouseSteersLikeAFinger) {
    Start({kStart, kWideFloor});
    const float byFinger = SpeedAfter({0, 0.25f}, 1 / 60.f);

    Start({kStart, kWideFloor});
    // The button goes down and up before a frame has run, and the stroke must count all the same.
    // Its 180 pixels are a quarter of 720, like the finger's 0.25.
    InputFeed::MouseDown(MouseButton::Left, {640, 360});
    InputFeed::MouseUp(MouseButton::Left, {640, 540});
    RunFrames(8);
    EXPECT_NEAR(body().velocity().z, byFinger, 0.1f);
    EXPECT_GT(byFinger, 2);
}

TEST_F(Steering, AtTopSpeedOnlyBrakingAndTurningAreLeft) {
    const auto changeBy = [this](Vec2 drag) {
        Start({kStart, kWideFloor});
        Roll({0, 0, 26});
        Drag(drag, 0.1f);
        return body().velocity();
    };
    // An empty drag takes the same time, so the speed lost by rolling is equal in all runs and
    // drops out of the comparison.
    const Vec3 coasting = changeBy({});
    EXPECT_THAT(changeBy({0, 0.2f}), IsNear(coasting, 0.01f));
    EXPECT_LT(changeBy({0, -0.2f}).z, coasting.z - 2);
    EXPECT_GT(changeBy({0.2f, 0}).x, 2);
}

TEST_F(Steering, ItIsWeakOnIceAndInTheAirAndATrembleMovesNothing) {
    Start({kStart, kWideFloor});
    // Three hundredths of the screen over half a second is a tremble and must not move the ball.
    EXPECT_LT(SpeedAfter({0, 0.03f}, 0.5f), 0.02f);
    const float onGround = SpeedAfter({0, 0.2f}, 0.1f);

    Start({kStart, R"({name: FloorBlockSlippery, position: [0, -0.5, 0], scale: [90, 1, 90],
                       BoxCollider: {material: {friction: 0, takesMinimum: true}}})"});
    // On the ground two sevenths of the push go into the spin, so 7 / 5 restores the full push.
    // Ice has a power of 0.25 in place of 3.5, which leaves a tenth of the speed on the ground.
    EXPECT_NEAR(SpeedAfter({0, 0.2f}, 0.1f), onGround * 7 / 5 * 0.25f / 3.5f, 0.02f);
    EXPECT_GT(body().angularVelocity().x, 5) << "it spins the way that it would roll";

    Start({kStart});
    // There is no floor here. In the air the power is 0.4, so 0.16 of the speed on the ground
    // remains.
    EXPECT_NEAR(SpeedAfter({0, 0.2f}, 0.1f), onGround * 7 / 5 * 0.4f / 3.5f, 0.03f);
}

TEST_F(Steering, AFingerThatTheInterfaceHasCaughtSteersNoMore) {
    Start({kStart, kWideFloor});
    UserInterface::touchCatched = true;
    EXPECT_LT(SpeedAfter({0, 0.3f}, 0.1f), 0.001f);
    EXPECT_EQ(Game::gameState, GameState::ReadyToStart);

    // The finger goes down free, is caught during the second pass and is released in the third.
    // Its last move, up to 500, must still do nothing: once caught, a touch stays lost to
    // steering.
    for (const bool caught : {false, true, false}) {
        UserInterface::touchCatched = caught;
        InputFeed::FingerDown(0, {600, 100}); // Only the first one counts.
        // Moves are sent only once the game is running, since the first touch merely starts it.
        if (Game::gameState == GameState::Playing) InputFeed::FingerMove(0, {600, caught ? 300 : 500});
        Wait(0.1);
    }
    EXPECT_LT(Length(body().velocity()), 0.001f);
}

} // namespace
} // namespace velk
