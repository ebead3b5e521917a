/*
 * Checks the rules of the economy: how lives and wildcards are limited and spent, how a finishing
 * time turns into points and rewards, and how play time and countdowns are measured. Most tests
 * boot an economy without a level, then push game states through the fixture to stand for runs,
 * and read the totals back. Stored values have to be written before Boot, because that is when
 * they are loaded. The last two tests drive the timers on their own, without an economy.
 */
#include <climits>

#include "economy/economy_fixture.h"
#include "economy/economy_play_time_timer.h"
#include "economy/economy_timer.h"

namespace velk {
namespace {

using enum GameState;
using testing::ElementsAre;

using Lives = EconomyFixture;
using Points = EconomyFixture;
using PlayTime = EconomyFixture;
using Countdown = OnlineTest;

TEST_F(Lives, StayWithinTheirLimitsAndReportWhatWasAskedFor) {
    EXPECT_EQ(Economy::lives(), -1);
    Boot();
    std::vector<int> changes;
    Economy::LivesChangedEvent.Add(&Tracked::Forever(), [&](int change) { changes.push_back(change); });

    EXPECT_TRUE(Economy::AddLives(INT_MAX));
    EXPECT_EQ(Economy::lives(), 9999);
    // Taking 10'000 from 9999 cannot be met in full, so the call reports false and the count stops
    // at 0.
    EXPECT_FALSE(Economy::AddLives(-10'000));
    EXPECT_FALSE(Economy::ConsumeLife());
    EXPECT_EQ(Economy::lives(), 0);
    EXPECT_EQ(Economy::totalLivesSpent(), 0);
    // Listeners get the amount asked for, not the amount applied. Even the life that could not be
    // consumed is announced as -1.
    EXPECT_THAT(changes, ElementsAre(INT_MAX, -10'000, -1));

    EXPECT_FALSE(Economy::AddWildcards(0));
    // A new player holds five wildcards, so five calls succeed and the sixth, at zero, fails.
    for (int held = 5; held >= 0; --held) EXPECT_EQ(Economy::ConsumeWildcard(), held > 0);
    Economy::AddWildcards(5000);
    EXPECT_EQ(Economy::wildcards(), 999);
}

TEST_F(Lives, EachStartOfPlayCostsOneButOnlyFromTheStartIsItAnAttempt) {
    Boot();
    VisitBackground();
    VisitBackground();
    Enter(2);
    const LevelData& level = *Economy::GetLevelData(2);
    EXPECT_FALSE(level.visited);

    StartRun();
    Pass({Playing, Paused, Playing, WillSpawn, ReadyToContinue, Playing});
    // Two of the 100 lives are gone: one for the start and one for playing on after the respawn.
    // Resuming from the pause costs nothing, and the respawn is not a second attempt.
    EXPECT_EQ(Economy::lives(), 98);
    EXPECT_EQ(level.attemptsPerPoint[0], 1);
    EXPECT_TRUE(level.visited);

    Enter(2, GameMode::NormalWildcard);
    StartRun();
    Enter(2, GameMode::Unknown);
    StartRun();
    // Neither of these two modes takes a life, and together they add just one attempt.
    EXPECT_EQ(Economy::lives(), 98);
    EXPECT_EQ(level.attemptsPerPoint[0], 2);

    Enter(55);
    StartRun();
    // Level 55 has no data, yet starting it still spends a life, which brings the total from 2 to
    // 3.
    EXPECT_EQ(Economy::totalLivesSpent(), 3);
}

TEST_F(Points, ATimeEarnsEveryThresholdItMeets) {
    Boot();
    // The thresholds of level 1 are 31, 24, 18, 12 and 9 seconds, and meeting one exactly counts.
    // So 9.00 earns all five points, 9.01 earns four, and a time of zero is answered with -1 as no
    // time at all.
    for (auto [seconds, points] : {std::pair{9.00f, 5}, {9.01f, 4}, {24.00f, 2}, {31.00f, 1}, {31.01f, 0}, {0.f, -1}}) {
        EXPECT_EQ(Economy::GetNumberOfPointsForTime(1, seconds), points) << seconds;
    }
    EXPECT_EQ(Economy::GetNumberOfPointsForTime(55, 10), -1);
    EXPECT_THAT(Economy::GetPointTimesForLevel(54), ElementsAre(220, 171, 121, 80, 55));
}

TEST_F(Points, RunsAreCreditedToThePointsTheyEarned) {
    Boot();
    Enter(1);
    const LevelData& level = *Economy::GetLevelData(1);
    for (int run = 0; run < 3; ++run) StartRun();
    FinishIn(17);
    // The three abandoned starts and the finished one make 4 attempts, all credited to three
    // points because 17 lies between 12 and 18. The slots above stay at -1 until they are reached.
    EXPECT_THAT(level.attemptsPerPoint, ElementsAre(0, 0, 0, 4, -1, -1));

    FinishIn(40);
    EXPECT_EQ(level.record, 17);
    EXPECT_EQ(Economy::totalPoints(), 3);

    FinishIn(8);
    // The run of 40 seconds improved nothing, so its attempt is carried on to the next
    // improvement. With the run of 8 seconds that makes 2 for five points, and the skipped slot
    // for four goes from -1 to 0.
    EXPECT_THAT(level.attemptsPerPoint, ElementsAre(0, 0, 0, 4, 0, 2));
    EXPECT_EQ(Economy::totalPoints(), 5);
    EXPECT_EQ(Economy::totalLivesRewarded(), 0);
    EXPECT_EQ(Economy::GetHighestFinishedLevel(true), 1);
}

TEST_F(Points, OnlyBeatingTheRecordOfAMasteredLevelGivesLives) {
    // The fields are the level counted from zero, the record, the points, the attempts per point
    // and whether it was visited. This level starts with all five points and a record of 8.
    UserPrefs::setString("kLevelData_", "0;8;5;0,0,0,0,0,1;True");
    Boot();
    Enter(1, GameMode::NormalWildcard);
    FinishIn(8);
    // Equalling the record gives nothing; only the 7 second run below adds its 5 lives.
    EXPECT_EQ(Economy::lives(), 100);
    FinishIn(7);
    EXPECT_EQ(Economy::lives(), 105);
    EXPECT_EQ(Economy::GetLevelData(1)->Encode(), "0;7;5;0,0,0,0,0,1;True");

    StartRun();
    Enter(1, GameMode::NormalWildcard);
    StartRun();
    Economy::Save();
    EXPECT_EQ(UserPrefs::getInt("kRecordAttemptsStarted", 0), 3);
    EXPECT_EQ(UserPrefs::getInt("kRecordAttemptsAchieved", 0), 1);
}

TEST_F(Points, ANewerTuningSetTellsWhatItWouldAdd) {
    UserPrefs::setString("kLevelData_", "0;10;1|1;70;2");
    UserPrefs::setDate("kEcSettings_new_date_", now);
    Boot();
    EXPECT_TRUE(Economy::gameDataUpdated());
    // Level 1 has 1 point stored, but 10 seconds now meets four thresholds, which adds 3. Level
    // 2's 70 seconds no longer meets any, and its 2 points are not subtracted.
    EXPECT_EQ(Economy::totalBonusPoints(), 3);
}

TEST_F(PlayTime, CountsOnlyTheForeground) {
    UserPrefs::setInt("kTotalPlayTime", 100);
    Boot();
    RunSeconds(10);
    Scene::EnterBackground();
    RunFrames(3600, 1);
    Scene::LeaveBackground();
    Time::SetScale(0);
    RunSeconds(5);
    VisitBackground();
    // 100 stored, 10 in the foreground and 5 with the time scale at zero make 115. The hour in the
    // background is left out.
    EXPECT_EQ(Economy::GetTotalPlayTime(), 115);
}

TEST_F(PlayTime, EachNewMarkIsAnnouncedOnceAndInOrder) {
    auto& timer = SceneObject::Create("Timer").Add<EconomyPlayTimeTimer>();
    std::vector<std::string> marks;
    timer.PlayTimeTriggerEvent.Add(&timer, [&](const std::string& mark) { marks.push_back(mark); });
    timer.Init(288'000 - 1);
    timer.StartTimer();
    // 80 hours are 288'000 seconds, and this one frame carries the time past 99 hours, 356'400
    // seconds, as well. Both marks fall due together but must still come one after the other.
    Scene::RunFrame(100'000);
    RunFrames(59);
    EXPECT_THAT(marks, ElementsAre("h80"));
    RunFrames(180);
    EXPECT_THAT(marks, ElementsAre("h80", "h99"));
}

TEST_F(Countdown, ShowsTheTimeLeftAndFinishesOnce) {
    EconomyTimer& timer = *EconomyTimer::AddTimer(&SceneObject::Create("Timer"), 4 * 86'400 - 1);
    const DateTime end = now + TimeSpan::FromDays(4);
    int finishes = 0;
    timer.OnTimerFinished.Add(&timer, [&] { ++finishes; });
    timer.StartTimer();
    for (auto [left, text, shortText] : {std::tuple{TimeSpan(3, 0, 0, 0), "3 days", "3d:0h"},
                                         {TimeSpan(1, 3, 0, 0), "1 day", "1d:3h"},
                                         {TimeSpan(0, 2, 5, 9), "2h:05m:09s", "2h:5m"},
                                         {TimeSpan(0, 0, 4, 7), "4m:07s", "4m:07s"},
                                         {TimeSpan(0, 0, 0, 9), "9s", "0m:09s"},
                                         {TimeSpan(0, 0, 0, -5), "0s", "0m:00s"}}) {
        // Checked before each step, so the timer may not finish until the last entry, which lies
        // five seconds past the end and must show zero, not a negative time.
        EXPECT_EQ(finishes, 0);
        now = end - left;
        RunFrames(2);
        EXPECT_EQ(timer.GetTimeRemaining(), text);
        EXPECT_EQ(timer.GetTimeRemainingShortened(), shortText);
    }
    EXPECT_EQ(finishes, 1);
}

} // namespace
} // namespace velk
