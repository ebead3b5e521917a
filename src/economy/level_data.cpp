/*
 * Stores level and tutorial records as text, reads them back, and tracks how many runs each point
 * took. Records, fields and run counters each have their own separator, so the three layers of the
 * text stay apart. A record that fails to decode is replaced by a blank one with its position as
 * id, and the others are kept. For each run CountAttempt has to come before Score, because Score
 * moves the collected runs to the points that were earned.
 */
#include "economy/level_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "economy/counting.h"
#include "economy/stored_text.h"
#include "platform/core/log.h"

namespace velk {
namespace {

constexpr char kRecordSeparator = '|';

template <typename T>
bool ReadField(std::string_view text, T& value) {
    return StoredText::Read(text, value);
}

bool ReadField(std::string_view text, LevelData::Attempts& attempts) {
    const auto counters = StoredText::Split(text, LevelData::arraySeperator);
    // A list of another length is passed over and the counters keep their values, so it does not
    // condemn the whole record.
    if (counters.size() != attempts.size()) return true;
    for (std::size_t i = 0; i < attempts.size(); ++i) {
        if (!StoredText::Read(counters[i], attempts[i])) return false;
    }
    return true;
}

/// Fills as many of the values as the text has fields.
bool ReadFields(std::string_view text, auto&... values) {
    if (text.empty()) return true;
    const auto fields = StoredText::Split(text, LevelData::valueSeperator);
    std::size_t next = 0;
    // The fold stops at the first field that fails to parse. Missing trailing fields count as
    // success and keep their defaults, and surplus fields are ignored.
    return (... && (next >= fields.size() || ReadField(fields[next++], values)));
}

bool IsSound(const LevelData& level) {
    // The points later pick a counter in CountAttempt, so a value outside this range would reach
    // past the array.
    return std::isfinite(level.record) && level.record >= 0 && level.currentPoints >= 0 &&
           level.currentPoints <= EconomyVariableSettings::maxPointsForLevel;
}

LevelData DecodeLevel(std::string_view text, int index) {
    LevelData level;
    const bool parses =
        ReadFields(text, level.id, level.record, level.currentPoints, level.attemptsPerPoint, level.visited);
    if (parses && IsSound(level)) return level;
    Log::Info("The stored record of level {} is damaged and starts afresh: {}", index + 1, text);
    return LevelData::Fresh(index);
}

TutorialLevelData DecodeTutorial(std::string_view text, int index) {
    TutorialLevelData level;
    if (ReadFields(text, level.id, level.started, level.finished, level.startedVideo, level.finishedVideo))
        return level;
    Log::Info("The stored record of tutorial level {} is damaged: {}", index + 1, text);
    return {.id = index};
}

std::string EncodeTutorial(const TutorialLevelData& level) {
    using StoredText::Of;
    return fmt::format("{};{};{};{};{}", level.id, Of(level.started), Of(level.finished), Of(level.startedVideo),
                       Of(level.finishedVideo));
}

template <typename Record>
bool DecodeAll(std::string_view encoded, std::vector<Record>& records, Record (*decode)(std::string_view, int)) {
    records.clear();
    if (encoded.empty()) return false;
    for (std::string_view text : StoredText::Split(encoded, kRecordSeparator)) {
        // The size before the push is the record's position, which a replacement takes as its id.
        records.push_back(decode(text, static_cast<int>(records.size())));
    }
    return true;
}

template <typename Record>
std::string EncodeAll(std::span<const Record> records, auto encode) {
    std::string text;
    for (const Record& record : records) {
        if (!text.empty()) text += kRecordSeparator;
        text += encode(record);
    }
    return text;
}

/// Credits the runs collected in one counter to the points they ended up earning.
void CreditRuns(LevelData::Attempts& attempts, std::size_t counter, int points) {
    // With two runs in counter 0 and 3 points earned, 2,-1,-1,-1,-1,-1 becomes 0,0,0,2,-1,-1. The
    // source is set to kUnused first, so that the next step turns it into 0 like the other skipped
    // counters.
    const int runs = std::exchange(attempts[counter], LevelData::kUnused);
    std::replace(attempts.begin(), attempts.begin() + points, LevelData::kUnused, 0);
    attempts[points] = runs;
}

std::size_t HighestCounterInUse(const LevelData::Attempts& attempts) {
    std::size_t counter = attempts.size() - 1;
    while (counter > 0 && attempts[counter] == LevelData::kUnused) --counter;
    return counter;
}

} // namespace

LevelData LevelData::Fresh(int index) {
    LevelData level{.id = index};
    level.attemptsPerPoint.fill(kUnused);
    return level;
}

void LevelData::CountAttempt() {
    if (isMastered()) return;
    // Mastered levels have returned above, so currentPoints + 1 stays within the array. Until the
    // first finish, runs gather in counter 0.
    int& counter = attemptsPerPoint[record == 0 ? 0 : currentPoints + 1];
    if (counter == kUnused) counter = 0;
    Raise(counter);
}

void LevelData::Score(float seconds, int points) {
    if (record == 0) {
        CreditRuns(attemptsPerPoint, 0, points);
    } else if (seconds >= record) {
        return;
    } else if (points > currentPoints) {
        // Going from 3 to 5 points turns 0,0,0,2,4,-1 into 0,0,0,2,0,4. A faster run that earns no
        // further point skips this, and its runs stay in the counter for the next point.
        CreditRuns(attemptsPerPoint, HighestCounterInUse(attemptsPerPoint), points);
    }
    record = seconds;
    currentPoints = points;
}

std::string LevelData::Encode() const {
    return fmt::format("{};{};{};{};{}", id, record, currentPoints, fmt::join(attemptsPerPoint, ","),
                       StoredText::Of(visited));
}

std::string LevelData::Encode(std::span<const LevelData> records) {
    return EncodeAll(records, [](const LevelData& level) { return level.Encode(); });
}

bool LevelData::Decode(std::string_view encoded, std::vector<LevelData>& records) {
    return DecodeAll(encoded, records, DecodeLevel);
}

std::string TutorialLevelData::Encode(std::span<const TutorialLevelData> records) {
    return EncodeAll(records, EncodeTutorial);
}

bool TutorialLevelData::Decode(std::string_view encoded, std::vector<TutorialLevelData>& records) {
    return DecodeAll(encoded, records, DecodeTutorial);
}

} // namespace velk
