/*
 * Rolls a ball or slides a crate over short tracks, stepping the physics directly, and checks
 * speeds and places. Each case builds its level, runs a number of steps and clears the scene
 * before the next one. The ball and the button are references into that scene, so Scene::Clear has
 * to come after the last check.
 */
#include <fmt/core.h>

#include "play/level_finish_activator.h"
#include "support/bodies.h"
#include "support/pieces.h"

namespace velk {
namespace {

/// A ball at the start of the track, already rolling.
RigidBody& RollOff(const Course& course, float speed) {
    StartLevel(course);
    RigidBody& ball = MakeBall({0, 0.5f, 1});
    // Raised before the spin is set, as a lower limit would cut it: a speed of 10 at a radius of
    // 0.5 needs 20 radians per second.
    ball.setMaxAngularVelocity(100);
    ball.setVelocity(kForward * speed);
    ball.setAngularVelocity(kRight * (speed / 0.5f));
    return ball;
}

TEST(RollingOverPieces, RailsGuideTheBallThroughSlopesAndBendsAndOntoTheFloor) {
    for (const auto& [bend, speed] :
         {std::pair{"turn: 120, radius: 10", 5.f}, {"turn: -45", 5.f}, {"turn: 90", 1.5f}}) {
        SCOPED_TRACE(bend);
        const Course course = TrackOf(fmt::format(R"(- floor: 3
- rails: 3
- rails: {{size: 4, {}, rotation: [3, 0, 0]}}
- rails: {{size: 8, climb: -1}}
- rails: {{size: 8, climb: 0.5}}
- rails: 2
- floor: {{name: home, size: 30}})",
                                                  bend));
        const RigidBody& ball = RollOff(course, speed);
        const Pose home = course.Find("home")->SurfaceAt(0);
        float hop = 0;
        // Runs until the ball is within 0.5 of a point 3 along the last floor, or gives up after
        // 1500 steps, and then the check below fails.
        for (int step = 0; step < 1500 && Distance(ball.position(), home.PointToWorld({0, 0.5f, 3})) > 0.5f; ++step) {
            RunSteps(1);
            // Samples the vertical speed near the seam between rails and floor, where a step would
            // throw the ball up.
            if (Distance(ball.position(), home.position) < 1) hop = std::max(hop, ball.velocity().y);
        }
        EXPECT_THAT(home.PointToLocal(ball.position()), IsNear({0, 0.5f, 3}, 0.5f));
        EXPECT_LT(hop, 0.2f);
        Scene::Clear();
    }
}

TEST(RollingOverPieces, TheMitresOfATurnAreAsSmoothAsOneFloor) {
    for (const char* bend : {"turn: 40", "turn: -60, radius: 10"}) {
        // The ball does not follow the bend. It leaves the first floor at z = 3 and goes straight
        // on over the next, so a change of velocity would come from the seam.
        const RigidBody& ball = RollOff(TrackOf(fmt::format("- floor: [20, 3]\n- floor: {{{}}}", bend)), 10);
        for (int step = 0; step < 55; ++step) {
            RunSteps(1);
            ASSERT_THAT(ball.velocity(), IsNear({0, 0, 10}, 0.05f)) << bend << ", step " << step;
        }
        Scene::Clear();
    }
}

TEST(RollingOverPieces, EachRampThrowsTheBallSteeperThanTheLast) {
    for (const auto& [kind, gradient] : {std::pair{"ramp", 0.25f}, {"ramp-curved", 0.5f}, {"ramp-circular", 0.75f}}) {
        const RigidBody& ball = RollOff(TrackOf(fmt::format("- floor: 4\n- {}: [4, 1, 4]", kind)), 9);
        float steepest = 0;
        for (int step = 0; step < 60; ++step) {
            RunSteps(1);
            steepest = std::max(steepest, ball.velocity().y / ball.velocity().z);
        }
        // The tolerance of 0.1 is less than half the 0.25 between two kinds, so no ramp can pass
        // for its neighbour. The plain one rises 1 over a length of 4, which is 0.25.
        EXPECT_NEAR(steepest, gradient, 0.1f) << kind;
        // Floor and ramp end at z = 8, so by now the ball has left the ramp.
        EXPECT_GT(ball.position().z, 8.5f) << kind;
        Scene::Clear();
    }
}

TEST(RollingOverPieces, ACrateSlidesMuchFurtherOnIceAlsoWhereTheIceLiesAskew) {
    const auto slide = [](const char* kind, float heading) {
        const Course course = TrackOf(fmt::format("- {}: {{size: 60, rotation: [0, {}, 0]}}", kind, heading));
        StartLevel(course);
        const Pose spot = course.pieces.front().SurfaceAt(2);
        // Crate, velocity and piece share one heading, so the slide runs along the piece when it
        // lies askew too.
        RigidBody& crate = MakeCrate(spot.position + kUp * 0.5f, Vec3(1), {0, heading, 0});
        crate.setVelocity(spot.rotation * kForward * 4.f);
        RunSteps(150);
        const float distance = Distance(crate.position(), spot.position);
        Scene::Clear();
        return distance;
    };
    EXPECT_LT(slide("floor", 0), 2);
    EXPECT_GT(slide("ice", 0), 6);
    EXPECT_GT(slide("ice", 30), 6);
}

TEST(RollingOverPieces, WhatTheBallPushesPressesAButton) {
    for (const char* kind : {"crate", "push-ball"}) {
        // The ball itself is on a layer that no button feels.
        RollOff(TrackOf(fmt::format("- floor: 20\n- {}: {{along: 3}}\n- button: {{along: 5}}", kind)), 6);
        RunSteps(10);
        const LevelFinishActivator& button = *Scene::FindAll<LevelFinishActivator>().front();
        // Shows that the button is not pressed before the load has been pushed onto it.
        EXPECT_FALSE(button.isActivated) << kind;
        RunSteps(100);
        EXPECT_TRUE(button.isActivated) << kind;
        Scene::Clear();
    }
}

} // namespace
} // namespace velk
