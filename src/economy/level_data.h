#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "economy/economy_variable_settings.h"

namespace velk {

/// The player's record of one level. Also known as `Economy::LevelData`.
struct LevelData {
    /// "Seperator" is an old spelling.
    static constexpr char valueSeperator = ';';
    static constexpr char arraySeperator = ',';

    using Attempts = std::array<int, EconomyVariableSettings::timesCountForEachLevel + 1>;
    static constexpr int kUnused = -1;

    int id = 0;       ///< The level's number less one.
    float record = 0; ///< The best time in seconds; 0 while the level was never finished.
    int currentPoints = 0;
    /// Counter k holds the runs it took to reach k points: 0 where k was skipped, `kUnused` where it is still ahead.
    Attempts attemptsPerPoint{};
    bool visited = false;

    /// The record of a level that the player has not seen.
    static LevelData Fresh(int index);
    LevelData Copy() const { return *this; }
    bool operator==(const LevelData&) const = default;

    bool isMastered() const { return currentPoints >= EconomyVariableSettings::maxPointsForLevel; }
    /// Counts a run toward the next point. Runs on a mastered level are not counted.
    void CountAttempt();
    /// Takes a finished run, if it is the first or beats the best time.
    void Score(float seconds, int points);

    std::string Encode() const;
    static std::string Encode(std::span<const LevelData> records);
    /// False for an empty text. A record that is not sound is logged and replaced by a fresh one.
    static bool Decode(std::string_view encoded, std::vector<LevelData>& records);
};

/// How far the player got in one of the tutorial levels of earlier versions. Each finished one is worth a start point.
struct TutorialLevelData {
    static constexpr char valueSeperator = ';';
    static constexpr char arraySeperator = ',';

    int id = 0;
    bool started = false;
    bool finished = false;
    bool startedVideo = false;
    bool finishedVideo = false;

    static std::string Encode(std::span<const TutorialLevelData> records);
    /// False for an empty text. A record that does not parse is logged and counts as never started.
    static bool Decode(std::string_view encoded, std::vector<TutorialLevelData>& records);
};

} // namespace velk
