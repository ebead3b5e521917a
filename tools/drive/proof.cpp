#include "drive/proof.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <deque>
#include <thread>

#include "ball/ball_behaviour.h"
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

double Hundredths(double value) { return std::round(value * 100) / 100; }
double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

/// Follows a run, frame by frame.
class Observer : public Tracked {
public:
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
        if (Game::gameState == GameState::Playing) distance += Distance(before, last);
        if (BallBehaviour::GetInstance()->isGrounded) lastOnGround = last;
        if (const Waypoint* target = driver.target(); target && std::exchange(piece, target->piece) != target->piece) Tell("heading for " + piece);
    }

    void OnDeath() const {
        const Vec3 at = Game::level()->PointToLocal(lastOnGround);
        Tell(fmt::format("DIED; last touched ground at [{:.1f}, {:.1f}, {:.1f}]", at.x, at.y, at.z));
    }

    void Tell(std::string_view news) const {
        if (!trace) return;
        const Vec3 at = Game::level()->PointToLocal(last);
        fmt::print(stderr, "{:6.2f} s  [{:.1f}, {:.1f}, {:.1f}] at {:.1f}  {}\n", Game::levelTime(), at.x, at.y, at.z, Length(Ball().velocity()), news);
    }

    Driver& driver;
    bool trace;
    Vec3 last, lastOnGround;
    std::string piece;
};

/// A proof that runs in a child process.
class ProofUnderWay {
public:
    ProofUnderWay(const Driver::Options& options, int level, bool trace) : level(level) {
        int ends[2];
        std::fflush(nullptr);
        if (pipe(ends) != 0 || (child = fork()) < 0) throw std::runtime_error("cannot start a process");
        if (child == 0) std::exit(Report(ends[1], options, trace));
        close(ends[1]);
        report = ends[0];
    }

    Json Collect() const {
        char line[1024];
        const ssize_t size = read(report, line, sizeof line);
        close(report);
        int status = 0;
        waitpid(child, &status, 0);
        const auto result = status == 0 && size > 0 ? Json::Parse({line, static_cast<std::size_t>(size)}) : std::nullopt;
        return result.value_or(Json::Object{{"level", level}, {"finished", false}});
    }

private:
    int Report(int end, const Driver::Options& options, bool trace) const {
        try {
            const std::string line = ProveLevel(options, level, trace).ToString();
            return write(end, line.data(), line.size()) > 0 ? 0 : 1;
        } catch (const std::exception& error) {
            fmt::print(stderr, "level {}: {}\n", level, error.what());
            return 1;
        }
    }

    int level;
    pid_t child = 0;
    int report = -1;
};

}  // namespace

Json ProveLevel(const Driver::Options& options, int level, bool trace) {
    Driver driver(options);
    if (options.course.empty()) {
        driver.ReachMap();
        driver.StartLevel(level);
    }
    const EconomyVariableSettings tuning;
    const auto times = tuning.levelTimes.find(level);
    const bool isTimed = times != tuning.levelTimes.end();

    Observer observer(driver, trace);
    const double start = Time::Real(), cpuAtStart = CpuSeconds();
    const bool finished = driver.Steer(isTimed ? times->second.front() : kLongestCourse);
    return Json::Object{{"level", level},
                        {"finished", finished},
                        {"time", Game::levelTime()},
                        {"deaths", observer.respawns},
                        {"points", finished && isTimed ? Economy::GetNumberOfPointsForTimeI(level, Game::levelTime(), &tuning) : 0},
                        {"distance", Hundredths(observer.distance)},
                        {"simulatedSeconds", Hundredths(Time::Real() - start)},
                        {"cpuSeconds", Hundredths(CpuSeconds() - cpuAtStart)}};
}

bool ProveLevels(const Driver::Options& options, const std::vector<int>& levels, bool trace) {
    bool allFinished = true;
    std::deque<ProofUnderWay> running;
    for (auto next = levels.begin(); next != levels.end() || !running.empty(); running.pop_front()) {
        while (next != levels.end() && running.size() < std::max(std::thread::hardware_concurrency(), 1u)) running.emplace_back(options, *next++, trace);
        const Json result = running.front().Collect();
        fmt::print("{}\n", result.ToString());
        allFinished &= result["finished"] == Json(true);
    }
    return allFinished;
}

}  // namespace velk
