/*
 * Rolls the ball over joined slabs, into a wall, off an edge and through jumps, and checks what is
 * felt, seen and heard. Fixture helpers build the lane, add sound or measure a fatal drop; the
 * tests then set a velocity and advance frames. Some read physics positions, others the
 * interpolated objects that are drawn, and the loopback device supplies the sound. Lift-off, peak
 * and landing are observed through the events of BallBehaviour.
 */
#include "ball/audio.h"
#include "ball/ball_whirl.h"
#include "platform/audio/audio_device.h"
#include "platform/render/camera.h"
#include "platform/scene/template.h"
#include "support/listening.h"
#include "support/play_test.h"

namespace velk {
namespace {

class Rolling : public PlayTest {
protected:
    /// A lane of slabs 3 long. Every third is turned a quarter, and every fifth so that it keeps its own collider.
    void StartOnSlabs() {
        std::vector<std::string> slabs;
        // The slabs are square and their tops lie at height 0, so neither turn changes the
        // surface. The lane runs from z = -1.5 to 118.5.
        for (int i = 0; i < 40; ++i)
            slabs.push_back(fmt::format(
                "{{name: FloorBlock, layer: 11, position: [0, -0.125, {}], rotation: [0, {}, {}], scale: [3, 0.25, 3], "
                "BoxCollider: }}",
                3 * i, i % 3 == 1 ? 90 : 0, i % 5 == 2 ? 180 : 0));
        // These views point into slabs, which has to stay alive and unchanged until Start has read
        // them.
        std::vector<std::string_view> parts(slabs.begin(), slabs.end());
        parts.push_back(kStart);
        Start(parts);
        Tap();
    }

    /// With only the impacts to be heard.
    void AddSound() {
        Audio& audio = *Resources::Require<Template>("Audio")->Instantiate().Get<Audio>();
        audio.soundRollingFloorVolume = 0;
        RunFrames(1);
    }

    /// How far below its lift-off the ball is given up.
    float FatalDrop(float speed) {
        Start({kStart, "{name: FloorBlock, position: [0, -0.5, 0], BoxCollider: }"});
        float liftOff = 0, death = 0;
        BallBehaviour::BallLiftOffEvent.Add(&ball(), [&] { liftOff = body().position().y; });
        Game::WillDieEvent.Add(&ball(), [&] { death = body().position().y; });
        Roll({0, 0, speed});
        // Zero stands for "not dead yet", which works because the ball dies far below height 0.
        EXPECT_TRUE(WaitUntil([&] { return death != 0; }));
        return liftOff - death;
    }
};

TEST_F(Rolling, TheJointsOfMergedFloorsAreNeitherFeltNorHeard) {
    AudioDevice::Open(AudioDevice::Output::Loopback);
    for (const float speed : {2.f, 9.f, 22.f}) {
        StartOnSlabs();
        AddSound();
        Roll({0, 0, speed});
        float loudest = 0;
        // At 60 frames a second this lasts 4 s. Even at a speed of 22 the ball covers at most 88,
        // well short of the lane's end.
        for (int frame = 0; frame < 240; ++frame) {
            // Listen also advances the scene by one frame; nothing else in this loop does.
            loudest = std::max(loudest, Listen(1 / 60.0).peak());
            ASSERT_NEAR(body().position().y, 0.5f, 0.002f) << speed;
            ASSERT_NEAR(body().velocity().y, 0, 0.02f) << speed;
            ASSERT_FALSE(camera().shaking) << speed;
        }
        EXPECT_LT(loudest, 0.001f) << speed;
        EXPECT_GT(BallPosition().z, 2.5f * speed);
    }
}

TEST_F(Rolling, AWallIsHeardShakesTheCameraAndThrowsSparks) {
    AudioDevice::Open(AudioDevice::Output::Loopback);
    Start({kStart, kWideFloor, "{name: Wall, position: [0, 0, 3], scale: [4, 4, 1], BoxCollider: }"});
    AddSound();
    Tap();
    Roll({0, 0, 15});
    ASSERT_TRUE(WaitUntil([] { return camera().shaking; }));
    EXPECT_NE(Scene::Find("Hit"), nullptr);
    // A wall throws "Hit" alone; "Puff" belongs to a landing, as the last test shows.
    EXPECT_EQ(Scene::Find("Puff"), nullptr);
    EXPECT_GT(Listen(0.2).peak(), 0.05f);

    Wait(5);
    // The shake moves the camera within its parent, so it must end exactly at the local origin or
    // the view would stay displaced.
    EXPECT_EQ(camera().camera->object().localPosition(), Vec3());
    EXPECT_EQ(Scene::Find("Hit"), nullptr);
}

TEST_F(Rolling, BallAndCameraMoveEvenlyOnEveryFrame) {
    // Neither rate is a multiple of the 50 physics steps a second, so some frames hold a different
    // number of steps than others. Movement is even only if the drawn position is interpolated.
    for (const int rate : {60, 144}) {
        framesPerSecond = rate;
        StartOnSlabs();
        Roll({0, 0, 8});
        // Gives the camera time to settle behind the ball, so that afterwards both move by the
        // same amount.
        Wait(1.5);
        const SceneObject& shown = *BallWhirl::GetInstance()->rotationParent;
        for (int frame = 0; frame < rate; ++frame) {
            const Vec3 ballWas = shown.position(), cameraWas = camera().camera->object().position();
            const Quat spinWas = shown.rotation();
            RunFrames(1, rate);
            // Read again on every frame, because the ball loses speed as it rolls. At 8 and 60
            // frames a second it is about 0.13, which allows the ball an error of under 0.003.
            const float way = body().velocity().z / rate;
            ASSERT_THAT(shown.position() - ballWas, IsNear(kForward * way, 0.02f * way)) << rate;
            ASSERT_THAT(camera().camera->object().position() - cameraWas, IsNear(kForward * way, 0.05f * way)) << rate;
            // The top of the ball turns forward, by about as much as it travels.
            const Vec3 top = shown.rotation() * Inverse(spinWas) * kUp * 0.5f;
            ASSERT_NEAR(top.z, 0.87f * way, 0.05f * way) << rate;
        }
    }
}

TEST_F(Rolling, AFasterBallMayFallFurther) {
    // The drop is counted from the height at lift-off, so the height of the floor does not enter
    // into it.
    EXPECT_NEAR(FatalDrop(1), 17.5f, 0.6f);
    EXPECT_NEAR(FatalDrop(30), 25.2f, 0.6f);
}

TEST_F(Rolling, AJumpHasALiftOffAPeakAndALandingButAHopHasNone) {
    Start({kStart, kWideFloor});
    Tap();
    const Raises liftOffs(BallBehaviour::BallLiftOffEvent), peaks(BallBehaviour::BallInAirPeakedEvent),
        landings(BallBehaviour::BallLandedEvent);
    // A hop this small must raise no event at all, or uneven ground would count as jumping.
    body().setVelocity({0, 0.8f, 0});
    Wait(1);
    EXPECT_EQ(liftOffs.count + peaks.count + landings.count, 0);

    // At a gravity of 9.81 the peak comes after 8 / 9.81 = 0.82 s and the landing after 1.63 s.
    // The checks at 0.5 s and 1.7 s therefore fall before the peak and after the landing.
    body().setVelocity({0, 8, 0});
    Wait(0.5);
    EXPECT_EQ((std::array{liftOffs.count, peaks.count, landings.count}), (std::array{1, 0, 0}));
    EXPECT_TRUE(camera().inAirView && camera().currentHeight < 0);
    Wait(1.2);
    EXPECT_EQ((std::array{liftOffs.count, peaks.count, landings.count}), (std::array{1, 1, 1}));
    EXPECT_FALSE(camera().inAirView);
    EXPECT_NE(Scene::Find("Puff"), nullptr);
}

} // namespace
} // namespace velk
