/*
 * Has the autopilot play levels and measures how that goes. ProveLevel opens a level, ties an
 * Observer to the driver's frames and the game's events, and steers until the finish or the time
 * limit. What the Observer counted and how far the clocks moved then become one JSON object.
 * ProveLevels does this for each level in a process of its own and prints the results in the order
 * asked for.
 */
#include "drive/proof.h"

#include <fmt/core.h>

#include <ctime>

#include "ball/ball_behaviour.h"
#include "drive/processes.h"
#include "economy/economy.h"
#include "economy/economy_variable_settings.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "play/game.h"

namespace velk {
namespace {

// For a course that is none of the game's levels.
constexpr float kLongestCourse = 120;

// For example, 1.2367 becomes 123.67, is rounded to 124 and comes out as 1.24.
double Hundredths(double value) {
    return std::round(value * 100) / 100;
}
double CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

/// Follows a run, frame by frame.
class Observer : public Tracked {
public:
    // Reads the ball's position at once, so the level must be open before an Observer is made.
    Observer(Driver& driver, bool trace) : driver(driver), trace(trace), last(Ball().position()) {
        driver.afterFrame = [this] { AfterFrame(); };
        Game::WillDieEvent.Add(this, [this] { OnDeath(); });
        Game::CheckpointActivatedEvent.Add(this, [this](int number) { Tell(fmt::format("checkpoint {}", number)); });
        Game::WillRespawnEvent.Add(this, [this] { ++respawns; });
    }

    int respawns = 0;
    double distance = 0;

private:
    static const RigidBody& Ball() { return *BallBehaviour::GetInstance()->rigidbody; }

    void AfterFrame() {
        const Vec3 before = std::exchange(last, Ball().position());
        // `last` follows the ball in other states too, so the first frame of play does not add the
        // way covered in between.
        if (Game::gameState == GameState::Playing) distance += Distance(before, last);
        if (BallBehaviour::GetInstance()->isGrounded) lastOnGround = last;
        // Tells an intent only in the frame in which it changes.
        if (std::exchange(intent, driver.intent()) != driver.intent()) Tell(intent);
    }

    void OnDeath() const {
        const Vec3 at = Game::level()->PointToLocal(lastOnGround);
        Tell(fmt::format("DIED; last touched ground at [{:.1f}, {:.1f}, {:.1f}]", at.x, at.y, at.z));
    }

    void Tell(std::string_view news) const {
        if (!trace) return;
        // In the level's own space, as waypoints are, so a trace can be compared with the route.
        const Vec3 at = Game::level()->PointToLocal(last);
        fmt::print(stderr, "{:6.2f} s  [{:.1f}, {:.1f}, {:.1f}] at {:.1f}  {}\n", Game::levelTime(), at.x, at.y, at.z,
                   Length(Ball().velocity()), news);
    }

    Driver& driver;
    bool trace;
    Vec3 last, lastOnGround;
    std::string intent;
};

} // namespace

// When the options name a course, `level` is not used here.
std::unique_ptr<Driver> OpenLevel(const ProofOptions& options, int level) {
    auto driver = std::make_unique<Driver>(options);
    if (options.course.empty()) {
        driver->ReachMap();
        driver->StartLevel(level);
    }
    return driver;
}

Json ProveLevel(const ProofOptions& options, int level) {
    const std::unique_ptr<Driver> driver = OpenLevel(options, level);
    const EconomyVariableSettings tuning;
    const auto times = tuning.levelTimes.find(level);
    const bool isTimed = times != tuning.levelTimes.end();

    Observer observer(*driver, options.trace);
    // Read after the level is open, so that opening it does not count towards the run.
    const double start = Time::Real(), cpuAtStart = CpuSeconds(), gameCpuAtStart = driver->gameCpuSeconds;
    // A level without times in the tuning gets the limit for courses, and its points stay 0.
    const bool finished = driver->Steer(isTimed ? times->second.front() : kLongestCourse);
    return Json::Object{
        {"level", level},
        {"finished", finished},
        {"time", Game::levelTime()},
        {"deaths", observer.respawns},
        {"points", finished && isTimed ? Economy::GetNumberOfPointsForTimeI(level, Game::levelTime(), &tuning) : 0},
        {"distance", Hundredths(observer.distance)},
        {"simulatedSeconds", Hundredths(Time::Real() - start)},
        {"cpuSeconds", Hundredths(CpuSeconds() - cpuAtStart)},
        {"gameCpuSeconds", Hundredths(driver->gameCpuSeconds - gameCpuAtStart)}};
}

bool ProveLevels(const ProofOptions& options, const std::vector<int>& levels) {
    std::vector<std::function<Json()>> proofs;
    // `level` is copied because the loop variable changes before the job runs. The options outlive
    // the jobs, so a reference will do.
    for (const int level : levels) proofs.emplace_back([&, level] { return ProveLevel(options, level); });
    const std::vector<Json> results = RunInProcesses(proofs);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // A job that crashed reports nothing, so its line is made up here and the level still
        // shows in the output.
        const Json failed = Json::Object{{"level", levels[i]}, {"finished", false}};
        fmt::print("{}\n", (results[i].isNull() ? failed : results[i]).ToString());
    }
    return std::ranges::all_of(results, [](const Json& result) { return result["finished"] == Json(true); });
}

} // namespace velk
