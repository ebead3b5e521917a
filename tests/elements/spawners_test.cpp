/*
 * These tests cover the schedule that decides in which step a spawner shoots, and the two kinds of
 * ball that spawners send out. The schedule is tested alone first; the spawners are then built by
 * the fixture, and their balls are found as children of the spawner object. The balls are held in
 * Ref, which turns false once its object is destroyed, so a test can watch a ball to its end. An
 * interval of 100 s gives a test a single ball to follow.
 */
#include "elements/bullet_ball.h"
#include "elements/bullet_ball_spawner2.h"
#include "elements/element_fixture.h"
#include "elements/rolling_ball.h"
#include "elements/rolling_ball_spawner.h"
#include "platform/scene/template.h"

namespace velk {
namespace {

using testing::ElementsAre;

class Spawners : public ElementTest {
protected:
    // The turn of 90 degrees about y makes the spawner's forward direction the world's x. Doubled
    // braces come out of fmt::format as single ones.
    SceneObject& PutRolling(std::string_view settings) {
        return Put<Spawner>(fmt::format("position: [0, 0.5, 0], rotation: [0, 90, 0], "
                                        "RollingBallSpawner: {{rollingBall: elements/RollingBall, {}}}",
                                        settings))
            .object();
    }
    // In the world the bullet goes from x -5 to x 5 at height 5, which at speed 5 takes 2 s or 100
    // steps.
    BulletBallSpawner2& PutBullets(std::string_view settings) {
        return Put<BulletBallSpawner2>(fmt::format(
            "position: [0, 5, 0], rotation: [0, 90, 0], BulletBallSpawner2: {{bulletBall: elements/BulletBall, "
            "bulletSpeed: 5, bulletStartLocal: [0, 0, -5], bulletEndLocal: [0, 0, 5], {}}}",
            settings));
    }
};

/// The steps, counted from 0, in which the schedule fires.
std::vector<int> Shots(SpawnSchedule schedule, SpawnSchedule::Timing timing, int steps) {
    // The schedule is a copy, so one constant schedule can serve several calls, each starting
    // afresh.
    std::vector<int> shots;
    for (int step = 0; step < steps; ++step) {
        RunSteps(1);
        if (schedule.IsShotDue(timing)) shots.push_back(step);
    }
    return shots;
}

TEST(SpawnSchedule, FiresInTheNearestStepAndItsJitterNeverAddsUp) {
    const SpawnSchedule atOnce, later(SpawnSchedule::First::AfterAnInterval);
    // A delay of 2 s is 100 steps. The other kind of schedule waits one interval more, hence 150.
    EXPECT_THAT(Shots(atOnce, {2, 1, 0}, 220), ElementsAre(100, 150, 200));
    EXPECT_THAT(Shots(later, {2, 1, 0}, 220), ElementsAre(150, 200));
    // An interval of 12.5 steps comes out as 12, 13 and 12, so the rounding does not add up over
    // the shots.
    EXPECT_THAT(Shots(atOnce, {0.028f, 0.25f, 0}, 40), ElementsAre(1, 13, 26, 38));

    const std::vector<int> shots = Shots(atOnce, {0, 1, 0.3f}, 10000);
    int earliest = 0, latest = 0;
    for (int i = 0; i < std::ssize(shots); ++i) {
        // Shot i belongs in step 50 * i, and 0.3 s is 15 steps. If each shot were counted from the
        // shaken one before it, the distance would grow with i far beyond that.
        earliest = std::min(earliest, shots[i] - 50 * i);
        latest = std::max(latest, shots[i] - 50 * i);
    }
    EXPECT_NEAR(earliest, -14, 1);
    EXPECT_NEAR(latest, 14, 1);
}

TEST_F(Spawners, ARollingBallSlidesOutIsNudgedAndShrinksAwayAsItFalls) {
    MakeBlock({0, -0.25f, 0}, {6, 0.5f, 2});
    const SceneObject& spawner = PutRolling("interval: 100, fallDistance: 100");
    MakeReady();
    RunSteps(1);
    const Ref<RigidBody> ball = spawner.GetBelow<RigidBody>();
    int steps = 0;
    // The ball is kinematic while it slides out; the limit of 50 keeps the test from hanging if it
    // is never let go.
    for (; ball->isKinematic() && steps < 50; ++steps) RunSteps(1);
    EXPECT_NEAR(steps, 16, 1);
    EXPECT_THAT(ball->position(), IsNear({1.1f, 0.5f, 0}));
    EXPECT_THAT(ball->velocity(), IsNear({2, 0, 0}));

    for (steps = 0; ball && steps < 500; ++steps) {
        const float drop = 0.5f - ball->object().position().y;
        // The ball keeps its size for the first 75 of its fall and then shrinks to nothing at 100:
        // a drop of 80 gives 20 / 25 = 0.8. The collider is off from the moment the shrinking
        // starts.
        EXPECT_NEAR(ball->object().localScale().x, Clamp01((100 - drop) / 25), 1e-4f);
        EXPECT_EQ(ball->object().Get<Collider>()->enabled(), drop <= 75);
        RunSteps(1);
    }
    EXPECT_FALSE(ball);
}

TEST_F(Spawners, AResetRemovesEvenTheNewestShotAndRestartsTheDelay) {
    const std::array spawners{&PutRolling("delay: 1, interval: 0.2"), &PutBullets("delay: 1, interval: 0.2").object()};
    // Twice the delay passes before the level is ready, and none of it may count.
    RunSteps(100);
    MakeReady();
    for (int run = 0; run < 2; ++run) {
        RunSteps(50);
        Pause(1);
        Resume();
        for (const SceneObject* spawner : spawners) EXPECT_EQ(spawner->childCount(), 0);
        // The shots fall in the 51st and 61st step, so after 50 and 11 steps there are two, the
        // second only just made when the reset comes.
        RunSteps(11);
        for (const SceneObject* spawner : spawners) EXPECT_EQ(spawner->childCount(), 2);
        EventManager::WorldReset();
    }
}

TEST_F(Spawners, ABulletKeepsItsLineAndSpeedThroughAHit) {
    const SceneObject& spawner = PutBullets("interval: 100").object();
    RigidBody& ball = MakeBall({0, 5, 0.5f});
    ball.setUsesGravity(false);
    MakeReady();
    // The first step makes the bullet and 90 more carry it 9 units, from -5 to 4. The ball it
    // pushed aside on the way must not have slowed or turned it.
    RunSteps(91);
    const Ref<RigidBody> bullet = spawner.GetBelow<RigidBody>();
    EXPECT_THAT(bullet->position(), IsNear({4, 5, 0}, 0.03f));
    EXPECT_THAT(bullet->velocity(), IsNear({5, 0, 0}));
    EXPECT_THAT(bullet->object().localScale(), IsNear(Vec3(1)));
    EXPECT_GT(Length(ball.velocity()), 3);
    RunSteps(12);
    EXPECT_FALSE(bullet);
}

TEST_F(Spawners, ABulletShrinksWhenAskedAndOneWithoutAWayEndsAtOnce) {
    const auto bullets = Resources::Require<Template>("elements/BulletBall");
    const Ref<BulletBall> far = bullets->Instantiate(&level).Get<BulletBall>();
    const Ref<BulletBall> stuck = bullets->Instantiate(&level).Get<BulletBall>();
    far->Shot({}, {0, 0, 200}, 50, true);
    // Start and end are the same, so there is no direction to fly in, and the bullet has to end in
    // its first step.
    stuck->Shot({0, 0, -9}, {0, 0, -9}, 50, true);
    RunSteps(1);
    EXPECT_FALSE(stuck);
    // A step is one unit here. The bullet still has its full size after 150 steps, and half of it
    // about 25 units before the end at 200.
    for (auto [steps, size] : {std::pair{149, 1.f}, {26, 0.5f}}) {
        RunSteps(steps);
        EXPECT_NEAR(far->object().localScale().x, size, 0.001f);
    }
}

TEST_F(Spawners, TenMinutesLeaveTheNumberOfObjectsFlat) {
    PutRolling("interval: 0.5");
    PutBullets("interval: 0.5");
    MakeReady();
    // The count starts only once the first balls have gone, when as many end as are made. One
    // object more or less depends on the moment of counting.
    RunSeconds(20);
    const int objects = Scene::objectCount();
    RunSeconds(600);
    EXPECT_NEAR(Scene::objectCount(), objects, 1);
}

} // namespace
} // namespace velk
