/*
 * Checks which analytics events leave the game and in what form. The rounding functions are called
 * directly; the other tests boot the economy fixture, start the services and read back the events
 * recorded for a back end. Play time and counts of lives are planted in UserPrefs before Boot, so
 * that a short run is enough to cross a reporting mark.
 */
#include "economy/economy_fixture.h"
#include "platform/storage/files.h"
#include "services/analytics_back_ends.h"
#include "services/custom_analytics_controller.h"

namespace velk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Facade = CustomAnalyticsController;
using AnalyticsEvents = EconomyFixture;

Json Parsed(std::string_view text) {
    return Json::Parse(text).value();
}

TEST(AnalyticsBands, ValuesAreBroughtToTheStepOfTheirBand) {
    // 45 and 55 part ways to 40 and 60, so the nearest step wins, and 3000 is held at the top
    // value of 2500.
    for (auto [value, text] : {std::pair{0, "0000"},
                               {37, "0040"},
                               {45, "0040"},
                               {55, "0060"},
                               {100, "0100"},
                               {130, "0150"},
                               {730, "0750"},
                               {2500, "2500"},
                               {3000, "2500"}}) {
        EXPECT_EQ(Facade::GetRoundedValues(value, Facade::roundingValues_TotalLives, 4), text) << value;
    }
    for (auto [value, text] : {std::pair{1.234f, "1.2"}, {2.7f, "2.5"}, {100.f, "4.0"}}) {
        EXPECT_EQ(Facade::GetFloatRoundedValues(value, Facade::roundingValues_LivesRewardedSpentRatio, 1), text);
    }
    // Without bands the number is not rounded, only padded to the given width.
    EXPECT_EQ(Facade::GetRoundedValues(37, {}, 3), "037");
}

TEST_F(AnalyticsEvents, NothingIsCreatedStartedOrSentBeforeConsent) {
    // The 10 seconds of the level carry this past the mark at 300 while nothing may be sent, and
    // starting the services later must not send that mark after all.
    UserPrefs::setInt("kTotalPlayTime", 295);
    Boot();
    Enter(1);
    FinishIn(10);
    Economy::CompleteNotification(NotificationName::DailyReward);
    Facade::LogUIEvent("Menu", "Help");
    RunSeconds(2);
    ASSERT_EQ(Economy::totalPoints(), 4);
    EXPECT_THAT(Scene::FindAll<AnalyticsBackEnd>(), IsEmpty());
    EXPECT_FALSE(Files::Exists(folder / "analytics.jsonl"));
    EXPECT_EQ(ads->starts, 0);

    StartServices();
    EXPECT_EQ(Scene::FindAll<AnalyticsBackEnd>().size(), 3u);
    EXPECT_EQ(EventsOf("social", "appActivated").size(), 1u);
    EXPECT_THAT(EventsOf("engine", "myEvent"), IsEmpty());
}

TEST_F(AnalyticsEvents, AFinishedLevelReachesTwoBackEnds) {
    Boot();
    StartServices();
    Facade::LogUIEvent("Menu", std::nullopt);
    Enter(7);
    FinishIn(455.5);
    Analytics::SetCollectionEnabled(false);
    Facade::LogUIEvent("Menu", "Help");

    const std::vector<Json> events = EventsOf("engine", "myEvent");
    ASSERT_EQ(events.size(), 2u); // The first is the mark of five minutes of play.
    EXPECT_EQ(events[1], Parsed(R"({"Level": 7, "LevelTimeInSeconds": 455.5, "LevelTimeFormated": "0460"})"));
    EXPECT_THAT(EventsOf("gameMetrics", "progression"),
                ElementsAre(Parsed(R"({"status": "complete", "name": "Level0007"})")));
}

TEST_F(AnalyticsEvents, APlayTimeMarkReportsThePlayerAndRestartsItsCounts) {
    // Six more seconds take 1795 past 1800, the mark of 30 minutes that the m30 prefix names. The
    // ratio for the period is 12 / 8 = 1.5. No total of lives spent is planted, so it reports
    // 0000, and the ratio of the totals then takes the top value, 4.0.
    for (auto [key, value] : {std::pair{"kTotalPlayTime", 1795},
                              {"kLivesRewardedPerPlayTime", 12},
                              {"kLivesSpentPerPlayTime", 8},
                              {"kTotalLivesRewarded", 130}}) {
        UserPrefs::setInt(key, value);
    }
    UserPrefs::setString("kLevelData_", "0;8;5|1;0;0|2;50;3");
    UserPrefs::setDate("kDateOfFirstLaunch", DateTime(2031, 4, 2));
    Boot();
    StartServices();
    RunSeconds(6);
    EXPECT_THAT(EventsOf("engine", "myEvent"), ElementsAre(Parsed(R"({
        "Lives - Rewarded / Spent Ratio": "m30:1.5", "Total Lives - Rewarded / Spent Ratio": "m30:4.0",
        "Total Lives Spent": "m30:0000", "Total Lives Rewarded": "m30:0150", "Level Reached": "m30:003",
        "Points Earned": "m30:010", "Actual Time Passed": "m30:007"})")));
    Economy::Save();
    // A default of -1 tells a stored zero from a key that is missing.
    EXPECT_EQ(UserPrefs::getInt("kLivesSpentPerPlayTime", -1), 0);
    EXPECT_EQ(UserPrefs::getInt("kLivesRewardedPerPlayTime", -1), 0);
}

} // namespace
} // namespace velk
