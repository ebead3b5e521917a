/*
 * Pushes raw bytes through the code that reads saved data, recordings, backend answers and level
 * layouts, and turns a broken rule into an exception. A caller takes a target from the table at
 * the end and passes its sample, or a changed copy, to the feed function. Readers that load from
 * disk get the bytes through a temporary data folder, the others get them directly. The data
 * folder, the scene and the failure count are reached through static calls and shared between
 * feeds, so run one feed at a time.
 */
#include "fuzz/targets.h"

#include <filesystem>
#include <fstream>

#include "app/remote_variables.h"
#include "author/course.h"
#include "ball/game_record.h"
#include "drive/temporary_folder.h"
#include "economy/economy.h"
#include "economy/level_data.h"
#include "economy/notification.h"
#include "platform/core/failures.h"
#include "platform/online/remote_values.h"
#include "platform/scene/scene.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings.h"
#include "services/gdpr/backend_call.h"

namespace velk {
namespace {

void Expect(bool holds, const char* what) {
    if (!holds) throw std::logic_error(what);
}

/// An open data folder that holds one file.
class FolderWith {
public:
    // The stream is an unnamed temporary, so it is flushed and closed at the semicolon. A named
    // stream could still hold the bytes in its buffer when the data folder opens.
    FolderWith(std::string_view file, std::string_view bytes) {
        std::ofstream(folder / file) << bytes;
        DataFolder::Open(folder.path());
    }
    // Runs before the member is destroyed, so the data folder is closed while its directory still
    // exists.
    ~FolderWith() { DataFolder::Close(); }

private:
    TemporaryFolder folder;
};

void FeedPreferences(std::string_view bytes) {
    const FolderWith folder("preferences.json", bytes);
    SceneObject::Create("Economy").Add<Economy>();
    Scene::RunFrame(0.02);
    Expect(Economy::lives() >= 0 && Economy::wildcards() >= 0, "a counter is below zero");
    Economy::AddLives(1);
    Economy::ConsumeWildcard();
    Economy::TimeUntilActive(NotificationName::DailyReward);
    // Clearing comes before the failure check so that failures raised during teardown count too,
    // and the data folder is still open at this point.
    Scene::Clear();
    Expect(Failures::Take() == 0, "the economy failed");
}

void FeedLevelRecords(std::string_view bytes) {
    std::vector<LevelData> records;
    LevelData::Decode(bytes, records);
    for (const LevelData& level : records)
        Expect(level.currentPoints >= 0 && level.currentPoints <= 5 && level.record >= 0, "a record is out of range");
    // The result is dropped: whatever Decode accepted must also encode without throwing.
    LevelData::Encode(records);
}

void FeedOffer(std::string_view bytes) {
    Notification offer;
    offer.Decode(bytes);
    offer.IsReady();
    offer.TimeUntilActive();
    offer.GetRemainingSeconds();
    // The offer is encoded last, so Encode meets the state that Dismiss and Complete leave behind,
    // not just the decoded one.
    offer.Dismiss();
    offer.Complete();
    offer.Encode();
}

void FeedRecordedRun(std::string_view bytes) {
    // No record is a valid answer to bad bytes. The empty test must stay first, because back() on
    // an empty vector is undefined.
    if (const auto record = GameRecord::FromDocument(bytes))
        Expect(!record->frames.empty() && IsFinite(record->frames.back().position), "a record cannot be played");
}

void FeedConsentAnswer(std::string_view bytes) {
    const auto answer = GDPR::BackendCall::BackendResponse::Parse(bytes);
    if (answer && answer->ConsentData) answer->ConsentData->ToJson();
}

void FeedSettings(std::string_view bytes) {
    const FolderWith folder("settings.yaml", bytes);
    // StorageError is an accepted answer from either call; other exceptions reach the caller.
    try {
        Settings::Load();
        Settings::Current().StorePage();
    } catch (const StorageError&) {
    }
}

void FeedRemoteValues(std::string_view bytes) {
    const FolderWith folder("remote_values.json", bytes);
    // The static makes Init run once per process, on the first feed and with its folder already
    // open. Later feeds only refresh, so listeners are not registered again.
    [[maybe_unused]] static const bool listening = (RemoteVariables::Init(), true);
    RemoteValues::Refresh();
}

void FeedLevelSource(std::string_view bytes) {
    try {
        BuildCourse(Value::ParseYaml(bytes, "level.yaml"), "Level.01");
    } catch (const ContentError&) {
    }
    // Also reached after a ContentError, so a rejected layout must leave no scene objects either.
    Expect(Failures::Take() == 0 && Scene::objectCount() == 0, "the layout failed, or left something behind");
}

constexpr std::string_view kPreferences =
    R"({"kLives": 99, "kWildcards": 5, "kTotalPlayTime": 14, "kTotalLivesSpent": 1,
"kDateOfFirstLaunch": "2027-01-01T00:00:00", "kLevelData_": "0;7.52;5;0,0,0,0,0,1;True", "kAppVersion": "0.0.1",
"kEcSettings_date_": "0001-01-01T00:00:00", "kEcSettings_levelTimes_1": "31,24,18,12,9", "kEcSettings_livesForRecord": 5,
"kEcSettings_notifications_DailyReward": "DailyReward;1,0,0,0;-1;25;False;0;0;2027-01-01T09:00:00;False;False;False;False;False"})";

constexpr std::string_view kRecordedRun =
    R"(<GameRecord><BallData><b pos="1;2.5;-3" rot="1;0;0;0" vel="0;0;0" avel="0;0;7"/>
</BallData><TouchData><t f="3" posS="0;0;0" posE="0.25;1;0" dur="0.4"/></TouchData></GameRecord>)";

// Line breaks and leading spaces in a raw string are part of the YAML, so reindenting this text
// changes the sample.
constexpr std::string_view kLevelSource = R"(pieces:
- floor: {name: a, size: [6, 8], walls: all}
- start:
- slope: {size: 10, climb: 2, turn: 45, radius: 8}
- rails: {size: 4, turn: 90}
- platform: {to: [0, 0, 10], speed: 4}
- bumps: {after: a, side: left, size: 4, bumpDistace: 2}
- propeller: {bladesCount: 3}
- wall: {parent: a, align: [LeftOut, RightOut, Center], offset: [0, 1, 0]}
- finish:
)";

} // namespace

const std::vector<FuzzTarget>& FuzzTargets() {
    // Built on the first call and kept until exit, so the returned reference stays valid. The
    // samples are views of string literals, which live as long.
    static const std::vector<FuzzTarget> targets{
        {"preferences", FeedPreferences, kPreferences},
        {"levelRecords", FeedLevelRecords, "0;7.52;5;0,0,0,0,0,1;True|1;0;0;-1,-1,-1,-1,-1,-1;False"},
        {"offer", FeedOffer,
         "RewardedAd;0,0,10,0|2,0,0,0;10;10;False;1;0;2027-01-01T09:00:00;False;False;False;False;False"},
        {"recordedRun", FeedRecordedRun, kRecordedRun},
        {"consentAnswer", FeedConsentAnswer,
         R"({"Status": 0, "Message": "", "ConsentData": {"App": 1, "Platform": 2, "Action": 1, "DeviceId": "a", "Id1": "", "Id1Type": 0}})"},
        {"settings", FeedSettings,
         "consentHost: example.org:8443\nadsPerHour: 3\nstoreLink: https://example.org/?id={id}\n"},
        {"remoteValues", FeedRemoteValues,
         R"({"crossPromoThresholdLevel": 4, "crossPromoURL": "https://example.org"})"},
        {"levelSource", FeedLevelSource, kLevelSource},
    };
    return targets;
}

} // namespace velk
