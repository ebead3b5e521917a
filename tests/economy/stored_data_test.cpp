/*
 * Checks what the economy writes to the preferences and what it makes of what it finds there. Some
 * tests save and load again, or compare the exact keys and texts; others plant damaged or extreme
 * values and expect them to be replaced or brought into range. Loading happens on the first frame
 * after the economy is added, so the planted values come before Boot. Level records, offers and
 * player data are also decoded on their own, without an economy running.
 */
#include <climits>

#include "economy/economy_fixture.h"

namespace velk {
namespace {

using enum NotificationName;
using testing::EndsWith;
using testing::StartsWith;

using StoredData = EconomyFixture;

TEST_F(StoredData, SurvivesARestartOfTheProcess) {
    // Everything in here belongs to the earlier process, and quitting at its end is what saves it.
    // The checks after it can only see what reached the preferences.
    AfterAnEarlierRun([&] {
        Boot();
        now = now + TimeSpan::FromMinutes(15);
        Economy::CompleteNotification(DailyReward);
        Economy::ConsumeWildcard();
        Enter(2);
        FinishIn(21.5);
        Scene::Quit();
    });
    now = now + TimeSpan::FromHours(24);
    Boot();
    // 100 to begin with, 25 from the daily reward, less 1 for starting level 2.
    EXPECT_EQ(Economy::lives(), 124);
    EXPECT_EQ(Economy::wildcards(), 4);
    // The record counts levels from zero, so level 2 is 1. Its thresholds are 66, 52, 37, 25 and
    // 18, and 21.5 meets four of them, which puts the one attempt in the slot for four points.
    EXPECT_EQ(Economy::GetLevelData(2)->Encode(), "1;21.5;4;0,0,0,0,1,-1;True");
    EXPECT_NEAR(Economy::GetTotalPlayTime(), 21, 1);
    EXPECT_EQ(Economy::TimeUntilActive(DailyReward), "00:15:00");
}

TEST_F(StoredData, HasTheKeysAndTextsThatEarlierVersionsRead) {
    UserPrefs::setString("kTutorialLevelData", "0;True;True;False;False|1;True;False");
    Boot();
    Economy::Save();
    const auto text = [](const char* key) { return UserPrefs::getString(key, "missing"); };
    EXPECT_EQ(UserPrefs::getInt("kBonusStartPoints", 0), 1);
    EXPECT_EQ(UserPrefs::getInt("kEcSettings_adLocations_BackToMenu_cooldown", 0), 90);
    EXPECT_EQ(text("kDateOfFirstLaunch"), "2031-04-09T00:00:00");
    // The last of the 54 levels is stored as 53. A level never played has -1 in all its attempt
    // slots.
    EXPECT_THAT(text("kLevelData_"), EndsWith("|52;0;0;-1,-1,-1,-1,-1,-1;False|53;0;0;-1,-1,-1,-1,-1,-1;False"));
    EXPECT_THAT(text("kEcSettings_levelTimes_"), StartsWith("1;31,24,18,12,9|2;66,52,37,25,18|"));
    EXPECT_EQ(text("kEcSettings_notifications_DailyReward"),
              "DailyReward;1,0,0,0;-1;25;False;0;0;2031-04-09T08:00:00;False;False;False;False;False");
    EXPECT_THAT(text("kEcSettings_notifications_RewardedAd"),
                StartsWith("RewardedAd;0,0,10,0|0,0,30,0|2,0,0,0;10;10;"));
    EXPECT_FALSE(UserPrefs::HasKey("kEcSettings_new_date_"));
}

TEST_F(StoredData, IsNotOverwrittenByAnEconomyThatNeverLoadedIt) {
    UserPrefs::setInt("kLives", 42);
    SceneObject::Create("Economy").Add<Economy>();
    // No frame has run, so the economy has not loaded anything yet. Saving now would replace the
    // 42 lives with its empty state.
    Scene::Quit();
    EXPECT_EQ(UserPrefs::getInt("kLives", 0), 42);
}

TEST_F(StoredData, ASecondEconomyLeavesWithoutATrace) {
    Boot();
    Economy::AddLives(1);
    Boot();
    EXPECT_EQ(Scene::FindAll<Economy>().size(), 1u);
    // 101 shows that the first economy is still the one in charge, with its added life and without
    // a reload.
    EXPECT_EQ(Economy::lives(), 101);
    // The second economy must not save as it goes, or the key would exist by now.
    EXPECT_FALSE(UserPrefs::HasKey("kLives"));
}

TEST_F(StoredData, LivesSpentAndRewardedPerPlayTimeAreKeptApart) {
    UserPrefs::setInt("kLivesRewardedPerPlayTime", 10);
    PlayerData player;
    player.LoadUserData();
    // Only the rewarded value is stored, and the spent one takes it over as long as it has no key
    // of its own. After the save below each has its own key and they no longer follow each other.
    EXPECT_EQ(player.livesSpentPerPlayTime, 10);

    player.livesSpentPerPlayTime = 3;
    player.SaveUserData();
    player.LoadUserData();
    EXPECT_EQ(player.livesSpentPerPlayTime, 3);
    EXPECT_EQ(player.livesRewardedPerPlayTime, 10);
    EXPECT_EQ(UserPrefs::getInt("kLivesSpentPerPlayTime", 0), 3);
}

TEST_F(StoredData, ADamagedLevelRecordIsReplacedAndTheOthersKept) {
    // Each text spoils one thing in the middle record: a time that is no finite positive number,
    // points outside 0 to 5, an attempt or flag that does not parse, or a level number too large
    // for an int.
    for (std::string damaged : {"1;fast;2", "1;20;6", "1;20;-1", "1;-3;2", "1;nan;2", "1;inf;2", "1;1e99;2",
                                "1;20;2;0,0,x,0,0,0", "1;20;2;0;perhaps", "99999999999"}) {
        // Cleared each time round, so that the message found below comes from this damage and not
        // from the one before.
        log.lines.clear();
        UserPrefs::setString("kLevelData_", "0;21.37;2;0,0,3,1,-1,-1;True|" + damaged + "|2;40.5;3;1,2");
        PlayerData player;
        player.LoadUserData();
        const auto& levels = player.userLevelData;
        ASSERT_EQ(levels.size(), 54u);
        EXPECT_EQ(levels[0].Encode(), "0;21.37;2;0,0,3,1,-1,-1;True");
        EXPECT_EQ(levels[1], LevelData::Fresh(1)) << damaged;
        // Two attempt counts instead of six do not spoil a record: the counts fall back to zeros
        // while the time and points are kept.
        EXPECT_EQ(levels[2].Encode(), "2;40.5;3;0,0,0,0,0,0;False");
        EXPECT_TRUE(log.Has("level 2 is damaged"));
    }
}

TEST_F(StoredData, ExtremeNumbersAreBroughtIntoRangeAndNeverOverflow) {
    for (const char* key :
         {"kLives", "kBonusStartPoints", "kTotalLivesSpent", "kTotalLivesRewarded", "kTotalPlayTime"}) {
        UserPrefs::setInt(key, INT_MAX);
    }
    UserPrefs::setInt("kWildcards", -7);
    // With 1 point held, further attempts go to the slot for two points, which is already full.
    // One more start must leave it at the limit instead of wrapping to a negative number.
    UserPrefs::setString("kLevelData_", "0;30;1;0,0,2147483647,-1,-1,-1");
    UserPrefs::setString("kEcSettings_notifications_RewardedAd",
                         "RewardedAd;2147483647,0,0,0;-1;2147483647;False;2147483647;2147483647;2031-04-09");
    Boot();
    EXPECT_EQ(Economy::lives(), 9999);
    EXPECT_EQ(Economy::wildcards(), 0);
    // That many days do not fit into an int as seconds, so the remaining time stops at the largest
    // value.
    EXPECT_EQ(Economy::GetNotificationRemainingSeconds(RewardedAd), INT_MAX);

    Enter(1);
    StartRun();
    Economy::DismissNotification(RewardedAd);
    Economy::CompleteNotification(RewardedAd);
    RunSeconds(3);
    // Each of these started at the limit and was then added to: a point from level 1, a life
    // spent, a huge reward, three seconds of play and one attempt.
    EXPECT_THAT((std::array{Economy::totalPoints(), Economy::totalLivesSpent(), Economy::totalLivesRewarded(),
                            Economy::GetTotalPlayTime(), Economy::GetLevelData(1)->attemptsPerPoint[2]}),
                testing::Each(INT_MAX));
}

TEST_F(StoredData, AnOfferThatDoesNotDecodeGivesWayToTheBuiltInOne) {
    for (auto [text, reason] : {std::pair{"", "encoded is empty"},
                                {"Daily", "could not decode name"},
                                {"DailyReward;1,0,0,0", "mandatory value not found at index 2"},
                                {"DailyReward;1,0;-1;99", "could not decode cooldowns"},
                                {"DailyReward;1,0,0,0;-1;99;False;0;0;yesterday", "could not decode lastCompleted"},
                                {"Twitter;1,0,0,0;-1;99", "decoding failed for key: notifications_DailyReward"}}) {
        log.lines.clear();
        UserPrefs::setString("notifications_DailyReward", text);
        EconomyVariableSettings settings;
        settings.LoadFromPlayerPrefs(true);
        // The texts that get as far as a reward say 99, so 25 can only come from the built-in
        // offer; nothing of a half-read text may remain.
        EXPECT_EQ(FindNotification(settings.notifications, DailyReward)->reward, 25) << text;
        EXPECT_TRUE(log.Has(reason)) << text;
    }
}

TEST_F(StoredData, AnOfferNeverStepsOffItsLadder) {
    // The second field is the ladder, in days, hours, minutes and seconds, and the last is the
    // step. An empty ladder means no wait. Steps 2 and -5 lie outside a ladder of two, so both
    // count as the first step, 60 seconds.
    for (auto [text, seconds] : {std::pair{"RewardedAd;;-1;10;False;3", 0},
                                 {"RewardedAd;0,0,1,0|0,0,2,0;-1;10;False;2", 60},
                                 {"RewardedAd;0,0,1,0|0,0,2,0;-1;10;False;-5", 60}}) {
        Notification offer{.lastCompleted = now};
        ASSERT_TRUE(offer.Decode(text));
        EXPECT_EQ(offer.GetCooldown().totalSeconds(), seconds) << text;
        offer.Dismiss();
        EXPECT_EQ(offer.currentCooldown, 0) << text;
        EXPECT_EQ(offer.IsReady(), seconds == 0) << text;
    }
}

TEST_F(StoredData, ARewardCollectedAfterTheReloadAtNoLivesIsSaved) {
    UserPrefs::setInt("kLives", 0);
    Boot();
    StartServices();
    now = now + TimeSpan::FromMinutes(15);
    VisitBackground();

    ASSERT_TRUE(Economy::IsNotificationReadyAndAvailable(DailyReward));
    Economy::CompleteNotification(DailyReward);
    // Changed through the running economy after it has been to the background and back. Reading
    // both dates from the preferences afterwards shows that Save writes the objects in use now.
    Economy::GetAdManager()->interstitialAdLocations.at(Zemlorak::AdLocationName::LevelReset)->lastDateShown = now;
    Economy::Save();

    Notification stored;
    ASSERT_TRUE(stored.Decode(UserPrefs::getString("kEcSettings_notifications_DailyReward", "")));
    EXPECT_FALSE(stored.IsReady());
    EXPECT_EQ(UserPrefs::getDate("kEcSettings_adLocations_LevelReset_lastDate", {}), now);
}

} // namespace
} // namespace velk
