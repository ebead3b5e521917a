// The economy's bookkeeping of runs, records and points.

#include <algorithm>
#include <numeric>

#include "app/globals.h"
#include "economy/counting.h"
#include "economy/economy.h"
#include "platform/core/log.h"
#include "play/game.h"
#include "services/custom_analytics_controller.h"

namespace velk {
namespace {

// Higher than the number of any real checkpoint.
constexpr int kFinishCheckPoint = 99;

} // namespace

// Reads the new state from Game and turns certain pairs of previous and current state into
// bookkeeping. The life is taken and the record attempt cleared before the level is looked up, so
// those two steps do not depend on a known level.
void Economy::GameStateChanged() {
    using enum GameState;
    const GameState state = Game::gameState;
    const GameState previous = Game::gameStatePrevious;
    const GameMode mode = Game::currentGameMode;

    // Play can begin from either ready state, so continuing costs a life just as starting does.
    // Only ReadyToStart leads on to RunStarted below, which is why a continue costs a life but
    // does not count as a new attempt.
    const bool playBegins = state == Playing && (previous == ReadyToStart || previous == ReadyToContinue);
    if (playBegins && mode == GameMode::Normal) ConsumeLife();
    if (state == LevelLoading) recordAttemptRecord.reset();

    LevelData* level = GetLevelData(Game::currentLevelNumber);
    // Other modes stop here and leave visits, attempts and records alone. A wildcard run passes,
    // so it is recorded like a normal one although it took no life above.
    if (!level || (mode != GameMode::Normal && mode != GameMode::NormalWildcard)) return;
    if (state == ReadyToStart) level->visited = true;
    if (previous == ReadyToStart && state == Playing) RunStarted(*level);
    if (previous == Playing && state == Finished) LevelFinished(Game::currentLevelNumber, Game::levelTime());
}

void Economy::CheckpointReached(int checkPointNumber) {
    if (checkPointNumber == -1) {
        Log::Info("WTF!!! REACHED CHECKPOINT -1:  lastCheckPoint={} currentCheckPoint={}", lastCheckPoint,
                  currentCheckPoint);
    }
    // Finished has to be accepted too, because LevelFinished reports the closing checkpoint when
    // the state has already changed. A repeat of the current checkpoint is ignored, so
    // lastCheckPoint keeps naming a different one.
    const bool isInPlay = Game::gameState == GameState::Playing || Game::gameState == GameState::Finished;
    if (isInPlay && checkPointNumber != currentCheckPoint) {
        // Shifts the pair along by one. A run starts with last -1 and current 0; reaching
        // checkpoint 3 gives 0 and 3, and finishing then gives 3 and 99.
        lastCheckPoint = std::exchange(currentCheckPoint, checkPointNumber);
    }
}

void Economy::RunStarted(LevelData& level) {
    lastCheckPoint = -1;
    currentCheckPoint = 0;
    level.CountAttempt();
    // The time to beat is noted once and kept over restarts, so several runs count as one started
    // attempt until the record is beaten or a level is loaded.
    if (level.isMastered() && !recordAttemptRecord) {
        recordAttemptRecord = level.record;
        Raise(player.recordAttemptsStarted);
    }
}

void Economy::LevelFinished(int levelNumber, float seconds) {
    CustomAnalyticsController::LogFinishTime(levelNumber, seconds);
    CheckpointReached(kFinishCheckPoint);
    if (recordAttemptRecord && seconds < *recordAttemptRecord) {
        Raise(player.recordAttemptsAchieved);
        recordAttemptRecord.reset();
    }

    const int points = GetNumberOfPointsForTime(levelNumber, seconds);
    // Leaving here keeps an unrated time, such as 0, away from the record. Past this point the
    // level is known, since GameStateChanged has already looked up the same number.
    if (points == -1) return Log::Info("Could not get points for level {}", levelNumber);
    LevelData& level = *GetLevelData(levelNumber);
    // The old record is needed for this comparison, so the reward is settled before Score receives
    // the new time. Equalling the record earns nothing.
    if (level.isMastered() && seconds < level.record) RewardLives(livesForRecord());
    level.Score(seconds, points);
}

LevelData* Economy::GetLevelData(int levelNumber) {
    // Level 1 sits at index 0, so the highest valid number equals the size of the vector.
    if (!instance || levelNumber < 1 || levelNumber > std::ssize(instance->player.userLevelData)) return nullptr;
    return &instance->player.userLevelData[levelNumber - 1];
}

int Economy::totalPoints() {
    if (!instance) return 0;
    int total = instance->player.bonusStartPoints;
    for (const LevelData& level : instance->player.userLevelData) Raise(total, level.currentPoints);
    return total;
}

int Economy::GetNumberOfPointsForTime(int levelNumber, float timeInSeconds) {
    return GetNumberOfPointsForTimeI(levelNumber, timeInSeconds, instance ? instance->currentSettings.get() : nullptr);
}

int Economy::GetNumberOfPointsForTimeI(int levelNumber, float timeInSeconds, const EconomyVariableSettings* settings) {
    if (timeInSeconds == 0 || !settings) return -1;
    const std::vector<float> times = settings->GetTimesForLevel(levelNumber);
    if (times.empty()) return -1;
    // Meeting a threshold exactly counts. For level 1 with 31, 24, 18, 12 and 9 seconds, a time of
    // 18 meets the first three and gives 3, while 40 meets none and gives 0, which is distinct
    // from the -1 for no rating.
    return static_cast<int>(std::ranges::count_if(times, [&](float threshold) { return timeInSeconds <= threshold; }));
}

std::vector<float> Economy::GetPointTimesForLevel(int levelNumber) {
    if (!instance || !instance->currentSettings) return {};
    return instance->currentSettings->GetTimesForLevel(levelNumber);
}

int Economy::livesForRecord() {
    return instance && instance->currentSettings ? instance->currentSettings->livesForRecord : 0;
}

void Economy::RefreshHighestFinishedLevel() {
    highestFinishedLevel = 0;
    for (int levelNumber = 1; levelNumber <= Globals::levelsCount; ++levelNumber) {
        const LevelData* level = GetLevelData(levelNumber);
        // A record of 0 means not finished. Gaps do not end the search: records on levels 1, 2 and
        // 5 give 5.
        if (level && level->record > 0) highestFinishedLevel = levelNumber;
    }
}

int Economy::GetHighestFinishedLevel(bool refresh) {
    if (refresh) RefreshHighestFinishedLevel();
    return highestFinishedLevel;
}

bool Economy::gameDataUpdated() {
    if (!instance || !instance->currentSettings || !instance->newSettings) return false;
    return !instance->newSettings->levelTimes.empty() && instance->currentSettings->date < instance->newSettings->date;
}

int Economy::totalBonusPoints() {
    if (!instance) return 0;
    const std::vector<int> points = instance->bonusPoints();
    return std::accumulate(points.begin(), points.end(), 0);
}

std::vector<int> Economy::bonusPoints() const {
    if (!gameDataUpdated()) return {};
    std::vector<int> points(Globals::levelsCount + 1);
    for (int levelNumber = 1; levelNumber <= Globals::levelsCount; ++levelNumber) {
        // Slot 0 of the result stays unused so that it can be indexed by level number, while the
        // player's vector starts at level 1 and must hold an entry for each counted level.
        const LevelData& level = player.userLevelData[levelNumber - 1];
        const int earned = GetNumberOfPointsForTimeI(levelNumber, level.record, newSettings.get());
        // A level with 3 points that would earn 4 adds 1; one that would earn 2 adds 0. A level
        // without a record is rated -1 and so also ends at 0.
        points[levelNumber] = std::max(earned - level.currentPoints, 0);
    }
    return points;
}

void Economy::RecalculatePoints() {
    int levelNumber = 0;
    for (LevelData& level : player.userLevelData) {
        const int earned = GetNumberOfPointsForTimeI(++levelNumber, level.record, currentSettings.get());
        level.currentPoints = std::max(level.currentPoints, earned);
    }
}

} // namespace velk
