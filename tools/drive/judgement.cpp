/*
 * Runs nine trials for each level and turns their results into one verdict. `TrialsOf` lists the
 * trials as closures, `RunInProcesses` runs them, and `Verdict` tells the results apart by
 * position alone, so the order in which trials are added and the order in which results are read
 * must change together. A level passes when its list of faults is empty.
 */
#include "drive/judgement.h"

#include <fmt/core.h>

#include "ball/ball_behaviour.h"
#include "drive/processes.h"
#include "economy/economy_variable_settings.h"
#include "platform/scene/scene_object.h"
#include "play/checkpoint.h"
#include "play/game.h"
#include "play/spawn_point.h"

namespace velk {
namespace {

// The first rate has a double role: its run supplies the time and distance held against the
// target, and the sloppy and spawn trials use it too.
constexpr int kFrameRates[] = {60, 30, 120};
constexpr int kSloppySeeds = 5, kSloppyFinishesNeeded = 4;
// Against the five-point time: the least share of it that a good run takes, and the units it covers for each second.
constexpr double kLeastShare = 0.75, kLeastUnitsPerSecond = 5;
constexpr double kIdleSeconds = 10;

/// Whether a ball that was just placed is left in peace.
bool SurvivesUntouched(Driver& driver) {
    const Vec3 placed = SpawnPoint::GetObject()->position();
    bool safe = true;
    // Checked after every frame, not just at the end, so a ball that is knocked away and comes
    // back still fails.
    driver.afterFrame = [&] { safe &= Distance(BallBehaviour::GetInstance()->object().position(), placed) < 2; };
    driver.Wait(kIdleSeconds);
    // The callback refers to locals of this function, so it has to go before they do.
    driver.afterFrame = {};
    return safe;
}

/// The numbers of the checkpoints at which it is not; 0 stands for the start.
Json UnsafeSpawns(const ProofOptions& options, int level) {
    const std::unique_ptr<Driver> driver = OpenLevel(options, level);
    Json::Array unsafe;
    if (!SurvivesUntouched(*driver)) unsafe.emplace_back(0);
    for (const Checkpoint* checkpoint : Game::level()->GetAllBelow<Checkpoint>()) {
        // The spawn point moves first, because `SurvivesUntouched` measures the ball's distance
        // from it.
        SpawnPoint::SetPosition(checkpoint->spawnPosition, false);
        SpawnPoint::SetRotation(checkpoint->spawnRotation);
        Game::Respawn(false, 0);
        driver->Wait(0.2);
        if (!SurvivesUntouched(*driver)) unsafe.emplace_back(checkpoint->checkPointNumber);
    }
    return unsafe;
}

/// The runs at each frame rate, then the sloppy ones, then the spawn points.
std::vector<std::function<Json()>> TrialsOf(ProofOptions options, int level) {
    std::vector<std::function<Json()>> trials;
    for (const int rate : kFrameRates) {
        options.framesPerSecond = rate;
        // The capture is a copy, so each trial keeps the options as they stand here although the
        // loops go on changing them.
        trials.emplace_back([=] { return ProveLevel(options, level); });
    }
    options.framesPerSecond = kFrameRates[0];
    options.sloppy = true;
    for (options.seed = 1; options.seed <= kSloppySeeds; ++options.seed)
        trials.emplace_back([=] { return ProveLevel(options, level); });
    trials.emplace_back([=] { return UnsafeSpawns(options, level); });
    return trials;
}

Json Verdict(int level, const std::vector<Json>& results) {
    const double target = EconomyVariableSettings().levelTimes.at(level).back();
    Json::Array faults, times, sloppyDeaths;
    auto result = results.begin();
    for (const int rate : kFrameRates) {
        const Json& run = *result++;
        times.push_back(run["time"]);
        if (run["deaths"] != Json(0) || run["points"] != Json(5))
            faults.emplace_back(fmt::format("no clean five points at {} frames a second", rate));
    }
    // With a five-point time of 20 s, a run under 15 s is too quick, and one under 100 units too
    // short.
    if (results[0]["time"].AsNumber() < target * kLeastShare)
        faults.emplace_back(fmt::format("quicker than {} s", target * kLeastShare));
    if (results[0]["distance"].AsNumber() < target * kLeastUnitsPerSecond)
        faults.emplace_back(fmt::format("shorter than {} units", target * kLeastUnitsPerSecond));

    int sloppyFinishes = 0;
    // The iterator already stands behind the frame-rate runs, and the last result belongs to the
    // spawn trial, so just the sloppy runs are left.
    for (; result != results.end() - 1; ++result) {
        const bool finished = (*result)["finished"] == Json(true);
        sloppyFinishes += finished;
        sloppyDeaths.push_back(finished ? (*result)["deaths"] : "unfinished");
    }
    if (sloppyFinishes < kSloppyFinishesNeeded) faults.emplace_back("too hard for a sloppy player");
    // An empty array is a pass; [0,3] would name the start and checkpoint 3.
    if (results.back() != Json(Json::Array()))
        faults.emplace_back("unsafe at checkpoints " + results.back().ToString());
    return Json::Object{{"level", level},
                        {"fivePointTime", target},
                        {"times", times},
                        {"distance", results[0]["distance"]},
                        {"sloppyDeaths", sloppyDeaths},
                        {"faults", faults}};
}

} // namespace

bool JudgeLevels(const ProofOptions& options, const std::vector<int>& levels) {
    bool allPass = true;
    for (const int level : levels) {
        const Json verdict = Verdict(level, RunInProcesses(TrialsOf(options, level)));
        fmt::print("{}\n", verdict.ToString());
        // A failed level doesn't end the loop, so every level still gets its line.
        allPass &= verdict["faults"].AsArray()->empty();
    }
    return allPass;
}

} // namespace velk
