/*
 * Rolls a ball through small scenes and checks the camera's yaw, pitch and distance, either once
 * they have settled or frame by frame during a turn. Yaw follows the direction of travel and pitch
 * rests at 20 degrees on level ground. Both have to survive moments in which the ball's motion
 * gives no useful direction.
 */
#include "support/play_test.h"

namespace velk {
namespace {

class CameraRig : public PlayTest {
protected:
    // The difference is taken round the circle, so 359 and 1 are 2 degrees apart.
    static float YawOff(float expected) { return std::abs(DeltaAngle(camera().currentAngleHorizontal, expected)); }
};

TEST_F(CameraRig, ItGlidesInBehindASpawnAndFallsBackWithSpeed) {
    Load({"{name: Level Start, rotation: [0, 90, 0]}", kWideFloor});
    Game::Respawn(false, 0);
    EXPECT_EQ(camera().currentDistance, 6);
    Wait(5);
    const Vec3 behind = FromEuler({20, 90, 0}) * Vec3(0, 1, -4);
    EXPECT_THAT(camera().object().position() - body().position(), IsNear(behind, 0.01f));

    Tap();
    // The roll is renewed every 0.1 s, so that the distance can settle at one steady speed.
    for (int second = 0; second < 20; ++second) {
        Roll({10, 0, 0});
        Wait(0.1);
    }
    EXPECT_NEAR(camera().currentDistance, 5.8f, 0.05f);
}

TEST_F(CameraRig, ItTurnsTheShortWayRoundAndNeverJerks) {
    // From 350 to 10 the short way is 20 degrees across zero. The last pair is almost a half turn,
    // the longest way to go.
    for (const auto& [from, to] : {std::pair{350.f, 10.f}, {10.f, 350.f}, {0.f, 170.f}}) {
        Start({fmt::format("{{name: Level Start, rotation: [0, {}, 0]}}", from), kWideFloor});
        Tap();
        Roll(AngleAxis(to, kUp) * kForward * 10.f);
        for (int frame = 0; frame < 120; ++frame) {
            const float before = YawOff(to);
            RunFrames(1);
            // A turn the long way would first increase the error and fail the lower bound. The
            // upper bound limits a frame to 5 degrees, so 170 degrees take at least 34 of the 120
            // frames.
            ASSERT_THAT(before - YawOff(to), testing::AllOf(testing::Ge(-0.01f), testing::Le(5.01f))) << from;
        }
        EXPECT_LT(YawOff(to), 0.5f);
    }
}

TEST_F(CameraRig, ItHoldsStillOverABallThatHasComeToRest) {
    Start({kStart, kWideFloor});
    Tap();
    Roll({6, 0, 0});
    Wait(2);
    ball().AutoBrake();
    Wait(30);
    EXPECT_LT(Length(body().velocity()), 0.01f);
    EXPECT_LT(YawOff(90), 1);
    EXPECT_NEAR(camera().currentAngleVertical, 20, 1);
}

TEST_F(CameraRig, ItKeepsLookingAheadAfterADeadStopOrAStraightDrop) {
    const auto expectRestingView = [&](const char* after) {
        Wait(40);
        EXPECT_LT(YawOff(90), 1) << after;
        EXPECT_NEAR(camera().currentAngleVertical, 20, 2) << after;
    };
    constexpr std::string_view kStartFacingRight = "{name: Level Start, rotation: [0, 90, 0]}";

    for (const float speed : {6.f, 18.f}) {
        Start({kStartFacingRight, kWideFloor, "{name: Wall, position: [4, 2, 0], scale: [1, 4, 9], BoxCollider: }"});
        Tap();
        Roll({speed, 0, 0});
        expectRestingView("a wall");
    }

    Start({kStartFacingRight, kWideFloor});
    Tap();
    // A fall has no horizontal direction, so the yaw has nothing to follow.
    body().setPosition(body().position() + kUp * 10.f);
    expectRestingView("a drop");
}

TEST_F(CameraRig, AFixedVolumeHoldsTheYawTheWayTheBallCameIn) {
    for (const int turn : {0, 180}) {
        // The volume spans z from 1 to 41 and x from -15 to 15. Rolling sideways at 8 for 1.5 s
        // covers at most 12, which is still inside; three seconds later the ball is out and the
        // yaw may follow it.
        Start({kStart, kWideFloor,
               fmt::format(R"({{name: View, position: [0, 0, 21], rotation: [0, {}, 0],
            BoxCollider: {{size: [30, 4, 40], trigger: true}}, CameraViewTrigger: {{cameraViewType: fix}}}})",
                           turn)});
        Tap();
        Roll({0, 0, 6});
        Wait(0.5);
        Roll({8, 0, 0});
        Wait(1.5);
        EXPECT_LT(YawOff(0), 0.1f) << turn;
        Wait(3);
        EXPECT_LT(YawOff(90), 1) << "it has left the volume";
    }
}

TEST_F(CameraRig, ItLooksDownASlopeButKeepsItsPitchOnWhatMoves) {
    // On layer 11 the slope of 15 degrees is added to the resting 20, which gives 35. On layer 12
    // the pitch stays at 20.
    for (const auto& [layer, pitch] : {std::pair{11, 35.f}, {12, 20.f}}) {
        Start({kStart, fmt::format(R"({{name: Slope, layer: {}, rotation: [15, 0, 0],
                                       BoxCollider: {{center: [0, -0.5, 0], size: [9, 1, 400]}}}})",
                                   layer)});
        Tap();
        Wait(5);
        EXPECT_NEAR(camera().currentAngleVertical, pitch, 0.5f) << layer;
    }
}

} // namespace
} // namespace velk
