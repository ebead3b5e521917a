/*
 * Follows the offers that hand out lives, the daily reward and the rewarded video, through
 * waiting, becoming ready, being dismissed and being collected. The tests move the clock by hand
 * and check readiness on both sides of the expected second. A scripted provider stands in for the
 * video service, so the tests decide whether a video exists and which reports arrive. The
 * analytics events sent along the way are read back to see what was counted.
 */
#include "app/globals.h"
#include "economy/economy_fixture.h"
#include "platform/storage/settings.h"

namespace velk {
namespace {

using enum NotificationName;
using testing::ElementsAre;
using testing::IsEmpty;
using Zemlorak::AdLocationName;

constexpr TimeSpan kSecond(0, 0, 0, 1);

class Offers : public EconomyFixture {
protected:
    void BootWithVideos(int playSeconds = 600) {
        // The play time is written before Boot, which loads it. The default of 600 seconds is the
        // ten minutes that the video offer asks for.
        UserPrefs::setInt("kTotalPlayTime", playSeconds);
        Boot();
        StartServices();
    }

    /// Moves the clock on by that much, and checks that it took exactly that long for the offer to be ready.
    void ExpectReadyAfter(NotificationName name, TimeSpan wait) {
        // Stops one second short, where the offer must still be shut, then takes the last second.
        // The clock is left at the moment of readiness, so calls can follow one another.
        now = now + wait - kSecond;
        EXPECT_FALSE(Economy::IsNotificationReadyAndAvailable(name)) << now.ToString();
        now = now + kSecond;
        EXPECT_TRUE(Economy::IsNotificationReadyAndAvailable(name)) << now.ToString();
    }

    std::vector<std::string> Counted(const char* parameter) const {
        std::vector<std::string> values;
        for (const Json& data : EventsOf("engine", "myEvent")) {
            // Events that lack this parameter, or hold something other than text in it, are
            // skipped.
            if (auto value = data[parameter].AsString()) values.push_back(*value);
        }
        return values;
    }
};
using Videos = Offers;

TEST_F(Offers, TheDailyRewardComesAfterAQuarterOfAnHourAndThenDaily) {
    Boot();
    StartServices();
    EXPECT_EQ(Economy::TimeUntilActive(DailyReward), "00:15:00");
    for (TimeSpan wait : {TimeSpan::FromMinutes(15), TimeSpan::FromDays(1)}) {
        EXPECT_EQ(Economy::GetActiveNotificationsCount(), 0);
        ExpectReadyAfter(DailyReward, wait);
        EXPECT_EQ(Economy::GetActiveNotificationsCount(), 1);
        Economy::CompleteNotification(DailyReward);
    }
    // Two rewards of 25 on top of the first 100 lives. They are read from the preferences, so
    // collecting must have saved them without a call to Save.
    EXPECT_EQ(UserPrefs::getInt("kLives", 0), 150);
    EXPECT_EQ(Counted("Count").size(), 4u);
    // Two rounds give four entries under Count, but here each kind appears only the first time.
    EXPECT_THAT(Counted("User Count"), ElementsAre("DailyReward - Available", "DailyReward - Collected"));
}

TEST_F(Offers, AClockSetBackGivesNothingAndRestartsTheWait) {
    Boot();
    StartServices();
    now = now + TimeSpan::FromDays(30);
    Economy::CompleteNotification(DailyReward);
    now = now - TimeSpan::FromDays(30);
    // The last collection now lies 30 days ahead of the clock. Coming back from the background
    // notices this and starts the wait afresh; otherwise the offer would stay shut for 31 days
    // instead of one.
    VisitBackground();
    EXPECT_THAT(Counted("Count"), ElementsAre("DailyReward - Collected", "DailyReward - Cheat"));
    ExpectReadyAfter(DailyReward, TimeSpan::FromDays(1));
}

TEST_F(Offers, TheVideoIsListedOnlyAfterTenMinutesOfPlayAndWhileThereIsOne) {
    BootWithVideos(590);
    int changes = 0;
    Economy::ActiveNotificationsChangedEvent.Add(&Tracked::Forever(), [&] { ++changes; });
    EXPECT_FALSE(Economy::RefreshActiveNotifications());

    RunSeconds(10);
    EXPECT_TRUE(Economy::RefreshActiveNotifications());
    // A refresh returns true only if the list changed, so asking again at once gives false.
    EXPECT_FALSE(Economy::RefreshActiveNotifications());
    EXPECT_THAT(*Economy::GetActiveNotifications(), ElementsAre(RewardedAd));

    ads->hasVideo = false;
    EXPECT_TRUE(Economy::RefreshActiveNotifications());
    EXPECT_THAT(*Economy::GetActiveNotifications(), IsEmpty());
    EXPECT_EQ(changes, 2);
}

TEST_F(Offers, ClosingTheVideoClimbsItsLadderAndCollectingStartsItAgain) {
    BootWithVideos();
    // The waits are 10 minutes, 30 minutes and two days, and the offer starts on the first. Each
    // dismissal moves one step up, and the third, from the top, goes back to 10 minutes.
    for (int minutes : {30, 2 * 24 * 60, 10, 30}) {
        Economy::DismissNotification(RewardedAd);
        ExpectReadyAfter(RewardedAd, TimeSpan::FromMinutes(minutes));
    }
    // The third dismissal, which wraps round, is not counted, and the fourth is a first closing
    // again.
    EXPECT_THAT(Counted("Count"),
                ElementsAre("RewardedAd - Closed Once", "RewardedAd - Closed Twice", "RewardedAd - Closed Once"));
    EXPECT_THAT(Counted("User Count"), ElementsAre("RewardedAd - Closed once", "RewardedAd - Closed Twice"));
    Economy::CompleteNotification(RewardedAd);
    ExpectReadyAfter(RewardedAd, TimeSpan::FromMinutes(10));
}

TEST_F(Offers, TenVideosAreAllForOneDay) {
    BootWithVideos();
    for (int collected = 1; collected < 10; ++collected) {
        Economy::CompleteNotification(RewardedAd);
        ExpectReadyAfter(RewardedAd, TimeSpan::FromMinutes(10));
    }
    Economy::CompleteNotification(RewardedAd);
    // After the tenth video the wait runs to the next midnight instead of ten minutes. At 09:30,
    // for example, that would be fourteen and a half hours.
    ExpectReadyAfter(RewardedAd, now.date() + TimeSpan::FromDays(1) - now);
    // Ten videos at 10 lives each, on top of the first 100.
    EXPECT_EQ(Economy::lives(), 200);
}

TEST_F(Videos, NeedTheServicesANetworkAndAPlacementThatIsNotCapped) {
    Boot();
    Economy::InitServices();
    Economy::InitServices();
    // The services need about a second to come up, so at 0.9 there is no video yet. Asking twice
    // must still start the provider only once.
    RunSeconds(0.9);
    EXPECT_FALSE(Economy::isRewardedAdAvailable(AdLocationName::LowLives));
    RunSeconds(0.2);
    EXPECT_EQ(ads->starts, 1);

    ads->capped = "Notifications";
    Economy::ShowRewardedAd(AdLocationName::Notifications);
    Economy::ShowRewardedAd(AdLocationName::LowLives);
    Settings::Current().reachable = false;
    Economy::ShowRewardedAd(AdLocationName::LowLives);
    // Of the three requests the first is capped and the last has no network, so just the middle
    // one reaches the provider.
    EXPECT_THAT(ads->shown, ElementsAre("LowLives"));
}

TEST_F(Videos, TheRewardAndTheCloseComeThroughInEitherOrderAndOnlyARewardEarns) {
    BootWithVideos();
    std::string heard;
    Economy::CompleteWatchingRewardedAdEvent.Add(&Tracked::Forever(), [&] { heard += "reward "; });
    Economy::FinishedWatchingRewardedAdEvent.Add(&Tracked::Forever(), [&] { heard += "close "; });
    // Plays one video with the given reports, r for reward, c for close and f for a failed
    // showing, and returns what listeners heard. The exchange empties the text for the next call.
    // The background reason must be set while the video is up and cleared after the reports,
    // whatever their order.
    const auto watch = [&](std::string_view reports) {
        Economy::ShowRewardedAd(AdLocationName::LowLives);
        EXPECT_EQ(Globals::appBackgroundReason, AppBackgroundReason::RewardedAd);
        for (char report : reports) {
            if (report == 'r') ads->report().rewarded.Raise({});
            if (report == 'c') ads->report().closed.Raise();
            if (report == 'f') ads->report().showFailed.Raise({});
        }
        EXPECT_EQ(Globals::appBackgroundReason, AppBackgroundReason::Unknown);
        return std::exchange(heard, "");
    };
    EXPECT_EQ(watch("rc"), "reward close ");
    EXPECT_EQ(watch("cr"), "close reward ");
    EXPECT_EQ(watch("c"), "close ");
    // A video that fails to show is passed on as a close, so whoever waits for the end is not left
    // hanging.
    EXPECT_EQ(watch("f"), "close ");
}

} // namespace
} // namespace velk
