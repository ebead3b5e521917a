/*
 * Plays courses in the real game through a driver that advances it frame by frame. A test opens a
 * course file or writes one, then either steers to the finish or puts the ball in place and lets
 * time pass, and judges by positions, velocities and events. The driver has to exist before the
 * ball, the level or a snapshot is asked for. A function set as afterFrame samples the game while
 * the driver waits or steers.
 */
#include "drive/driver.h"
#include "drive/source_tree.h"
#include "elements/bullet_ball.h"
#include "elements/platform_balance.h"
#include "elements/platform_hinge.h"
#include "platform/scene/time.h"
#include "platform/storage/files.h"
#include "play/level_finish_activator.h"
#include "play/spawn_point.h"
#include "support/paths.h"
#include "support/play_test.h"

namespace velk {
namespace {

using testing::ElementsAre;

/// The real game on a course: one of tests/courses, or a safe place to start from and then some lines.
class Movers : public testing::Test {
protected:
    void Open(const std::string& name) {
        driver.emplace(Driver::Options{.course = SourcePath("tests/courses/" + name + ".yaml")});
    }
    /// The lines begin at z = 4.
    void Build(const std::string& lines) {
        // Written first, as the driver is given the path when it is made. The finish stands 50
        // higher, out of the ball's reach, so a run does not end early.
        Files::Write(folder / "course.yaml",
                     "pieces:\n- floor: {size: [6, 4]}\n- start:\n" + lines + "\n- finish: {rise: 50}");
        driver.emplace(Driver::Options{.course = folder / "course.yaml"});
    }

    static RigidBody& ball() { return *BallBehaviour::GetInstance()->rigidbody; }
    /// In the terms of the course's source.
    static Vec3 InCourse(Vec3 point) { return Game::level()->PointToLocal(point); }
    // Gives the ball the spin that fits its speed, so that it rolls from the start: with a radius
    // of 0.5, a velocity of 6 along z needs 12 about x. The position is converted from the
    // course's terms, while the velocity is taken in world axes.
    static void PutBall(Vec3 position, Vec3 velocity = {}) {
        ball().setPosition(Game::level()->PointToWorld(position));
        ball().setVelocity(velocity);
        ball().setAngularVelocity(Cross(kUp, velocity) * 2.f);
    }

    /// Three points of every body in the level, which tell its place and its rotation.
    static std::vector<Vec3> Snapshot() {
        std::vector<Vec3> points;
        for (const RigidBody* body : Game::level()->GetAllBelow<RigidBody>()) {
            // Bullets spin at random.
            const Quat rotation = body->object().Get<BulletBall>() ? Quat() : body->rotation();
            for (const Vec3& arm : {Vec3(), kUp, kRight}) points.push_back(body->position() + rotation * arm);
        }
        return points;
    }

    TemporaryFolder folder;
    std::optional<Driver> driver;
};

/// All that moves and starts over with a restart. The rolling balls knock the flap over and tip the see-saw.
const std::string kMachines = R"(
- platform: {to: [0, 3, 5], startDelay: 0.5}
- platform-slope: {to: [5, 0, 0]}
- see-saw: {autoMovement: true}
- roller: {yoyoLoop: true}
- floor: 20
- propeller: {along: 4}
- portal-cannon: {along: 12}
- see-saw: {gap: 10}
- ball-spawner: {rise: 1, interval: 4}
- floor: {size: 4, gap: 10}
- flap: {platformAngle: 20}
- ball-spawner: {shift: 6, interval: 1}
- belt: {size: 60, gap: 10, speed: 2}
- crate: {along: 2}
- push-ball: {along: 5})";

class MoverCourses : public Movers, public testing::WithParamInterface<const char*> {};

TEST_P(MoverCourses, AreFinishedByStrokesAloneWithoutAFall) {
    Open(GetParam());
    const Raises falls(BallBehaviour::BallWillDieEvent);
    EXPECT_TRUE(driver->Steer(45));
    EXPECT_EQ(falls.count, 0);
}

// Each parameter becomes part of a test's name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(, MoverCourses, testing::Values("platforms", "spinners", "trampolines", "spawners"),
                         [](const auto& each) { return each.param; });

struct Push {
    const char* name;
    const char* lines;
    Vec3 from;
    double seconds;
    Vec3 leastWay; ///< The ball gets at least so far in that direction.
};

/// Names the case where a test lists its parameters.
void PrintTo(const Push& each, std::ostream* out) {
    *out << each.name;
}

class MoverPushes : public Movers, public testing::WithParamInterface<Push> {};

// leastWay holds a direction and a distance in one vector. For the lift, {0, 4.9, 0} demands a way
// of more than 4.9 upwards, and drift to the sides does not count.
TEST_P(MoverPushes, MoveABallThatIsLeftAlone) {
    const Push& push = GetParam();
    Build(push.lines);
    PutBall(push.from);
    driver->Wait(push.seconds);
    const Vec3 way = InCourse(ball().position()) - push.from;
    EXPECT_GT(Dot(way, Normalized(push.leastWay)), Length(push.leastWay)) << testing::PrintToString(way);
}

// Where the surface is at 0 the ball starts at y = 0.5, its radius. The lift's pause of 9 outlasts
// the 4 seconds of its case, so the platform is not on its way down again at the check.
const Push kPushes[] = {
    {"Lift", "- platform: {to: [0, 5, 0], pause: 9}", {0, 0.5f, 6}, 4, {0, 4.9f, 0}},
    {"Belt", "- belt: {speed: 6}", {0, 0.5f, 9}, 1, {0, 0, 1}},
    {"BeltInReverse", "- belt: {speed: -6}", {0, 0.5f, 9}, 1, {0, 0, -1}},
    {"BeltUphill", "- belt-slope: {climb: 1, speed: 12}", {0, 1.01f, 9}, 1, {0, 0.1f, 1}},
    {"VanishedSlab", "- vanishing: {fadeTime: 0.5}", {0, 0.5f, 5.5f}, 1.5, {0, -2, 0}},
    {"Propeller", "- floor: {size: [20, 20]}\n- propeller:", {-2, 0.5f, 14}, 2.5, {0, 0, 1}},
    {"Roller", "- roller: {rotationSpeed: 60}", {0, 0.5f, 8}, 1.5, {1, 0, 0}},
    {"RollingBall", "- floor: 12\n- ball-spawner:", {0, 0.5f, 7.5f}, 3, {0, 0, -0.5f}},
    {"PortalBullet", "- floor: {size: [6, 4]}\n- portal-cannon:", {0, 0.5f, 6}, 1.2, {2, 0, 0}},
    {"CannonBullet", "- floor: {size: [6, 4]}\n- cannon: {turn: 180}", {0, 0.5f, 6}, 3.2, {-2, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(, MoverPushes, testing::ValuesIn(kPushes), [](const auto& each) { return each.param.name; });

TEST_F(Movers, AFlapStandsUntilItIsKnockedOverAndASeeSawTipsAndLevelsAgain) {
    Open("tipping");
    const SceneObject& flap = Game::level()->GetBelow<PlatformHinge>()->object();
    const SceneObject& plank = Game::level()->GetBelow<PlatformBalance>()->object();
    // The plank's own forward axis points up when it is level, so this is near 0 at rest.
    const auto tilt = [&] { return Angle(plank.forward(), kUp); };
    driver->Wait(60);
    EXPECT_LT(Angle(flap.up(), kUp), 3);

    float greatestTilt = 0;
    // The function holds a reference to a local, so no frame may run with it once the test body
    // has ended.
    driver->afterFrame = [&] { greatestTilt = std::max(greatestTilt, tilt()); };
    const Raises falls(BallBehaviour::BallWillDieEvent);
    ASSERT_TRUE(driver->Steer(20));
    EXPECT_EQ(falls.count, 0);
    EXPECT_LT(Angle(flap.up(), kForward), 1);
    EXPECT_NEAR(greatestTilt, 8, 4.5);
    driver->Wait(5);
    EXPECT_LT(tilt(), 1);
}

TEST_F(Movers, ATrampolineOnAFloorLaunchesARollingBallAtItsForce) {
    Build("- floor: 30\n- trampoline: {along: 5, force: 14}");
    PutBall({0, 0.5f, 5}, {0, 0, 6});
    // The wait ends with the first frame in which the ball rises, so the 14 is compared before
    // gravity has taken much of it.
    driver->WaitUntil([] { return ball().velocity().y > 1; }, "the launch", 2);
    EXPECT_NEAR(ball().velocity().y, 14, 0.3);
    EXPECT_GT(ball().velocity().z, 5);
}

class MoverLoads : public Movers, public testing::WithParamInterface<std::string> {};

TEST_P(MoverLoads, PressAButtonAheadOfTheBallThatPushesThem) {
    Build("- floor: 20\n- " + GetParam() + ": {along: 3}\n- button: {along: 5.5}");
    const LevelFinishActivator& button = *Game::level()->GetBelow<LevelFinishActivator>();
    driver->Wait(0.5);
    ASSERT_FALSE(button.isActivated);
    PutBall({0, 0.5f, 5}, {0, 0, 9});
    driver->WaitUntil([&] { return button.isActivated; }, "the button", 2);
    // The load starts 2.5 short of the button. The ball has not got to z = 8 when the button goes
    // down, so it was the load that pressed it.
    EXPECT_LT(InCourse(ball().position()).z, 8);
}

INSTANTIATE_TEST_SUITE_P(, MoverLoads, testing::Values("crate", "push-ball"));

TEST_F(Movers, BumpsRattleTheBallWhereAFloorDoesNot) {
    Build("- floor: 10\n- bumps: 20");
    PutBall({0.2f, 0.5f, 5}, {0, 0, 8});
    float jolt = 0;
    driver->afterFrame = [&] { jolt = std::max(jolt, ball().velocity().y); };
    // From z = 5 at speed 8 the ball is near z = 13 after a second, still on the plain floor that
    // ends at 14. The next 1.5 seconds take it over the bumps, and the same maximum goes on.
    driver->Wait(1);
    EXPECT_LT(jolt, 0.05);
    driver->Wait(1.5);
    EXPECT_GT(jolt, 1);
}

TEST_F(Movers, BothCheckpointsAndEachCameraVolumeActInTheirOrder) {
    using enum CameraHorizontalFollowMode;
    Open("volumes");
    std::vector<int> numbers;
    std::vector<Vec3> spawns;
    Game::CheckpointActivatedEvent.Add(Game::level(), [&](int number) {
        numbers.push_back(number);
        spawns.push_back(InCourse(SpawnPoint::GetObject()->position()));
    });
    // Starts with normal and gains an entry when the mode changes, so a volume that holds the
    // camera for many frames counts once.
    std::vector modes{normal};
    driver->afterFrame = [&] {
        if (const auto mode = OrbitCamera::GetInstance()->horizontalFollow; mode != modes.back()) modes.push_back(mode);
    };

    ASSERT_TRUE(driver->Steer(30));
    EXPECT_THAT(numbers, ElementsAre(1, 2));
    EXPECT_THAT(spawns, ElementsAre(IsNear({0, 0.55f, 12}, 0.01f), IsNear({7, 2.05f, 38}, 0.01f)));
    EXPECT_THAT(SpawnPoint::GetObject()->forward(), IsNear(kRight));
    EXPECT_THAT(modes, ElementsAre(normal, fix, normal, slow, normal));
}

TEST_F(Movers, ARestartRepeatsTheNextTenSeconds) {
    Build(kMachines);
    const auto runFromRestart = [&] {
        Game::Respawn(true, 0);
        driver->Wait(10);
        return Snapshot();
    };
    // Both runs begin with a restart and not with the freshly loaded level, so like is compared
    // with like. The 3.7 seconds between them leave the machines at other phases, which the second
    // restart has to undo.
    const std::vector<Vec3> first = runFromRestart();
    driver->Wait(3.7);
    const std::vector<Vec3> second = runFromRestart();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_THAT(second[i], IsNear(first[i], 0.01f)) << i / 3;
}

TEST_F(Movers, APauseFreezesThemAll) {
    Build(kMachines + "\n- cannon: {interval: 0.5}");
    driver->Wait(2.5);
    Game::Pause();
    const std::vector<Vec3> frozen = Snapshot();
    driver->Wait(5);
    // Compared exactly: a body that moved at all, or one that a spawner added, would make the
    // lists differ.
    EXPECT_EQ(Snapshot(), frozen);
    Game::Unpause(true);
    driver->Wait(0.1);
    EXPECT_NE(Snapshot(), frozen);
}

TEST_F(Movers, ACannonKeepsItsBeatThroughARestart) {
    Build("- floor: 8\n- cannon: {delay: 1, interval: 2}");
    const auto isFiring = [] { return Game::level()->GetBelow<BulletBall>() != nullptr; };
    const double ready = Time::Now();
    driver->WaitUntil(isFiring, "the first shot");
    const double first = Time::Now();
    EXPECT_NEAR(first - ready, 3, 0.3);

    driver->Wait(0.7);
    Game::Respawn(true, 0);
    // Lets the restart clear the first bullet, which would otherwise pass for the second shot.
    driver->RunFrame();
    driver->WaitUntil(isFiring, "the second shot");
    EXPECT_NEAR(Time::Now() - first, 2, 0.03);
}

TEST_F(Movers, TenMinutesBesideSpawnersLeaveTheNumberOfObjectsFlat) {
    Open("spawners");
    const auto mostObjectsIn = [&](double seconds) {
        int most = 0;
        driver->afterFrame = [&] { most = std::max(most, Scene::objectCount()); };
        driver->Wait(seconds);
        return most;
    };
    const int atFirst = mostObjectsIn(60);
    // The peak of the first minute is the bound for the nine minutes after it, so a slow growth
    // shows as a new maximum.
    EXPECT_LE(mostObjectsIn(540), atFirst);
}

} // namespace
} // namespace velk
