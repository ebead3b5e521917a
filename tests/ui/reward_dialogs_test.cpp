/*
 * Checks how a player without lives gets on, by wildcards, the daily reward, the game's own clip
 * or a video, and how the offers behind the notification button pay. LoseLastLife and
 * OpenOffersWithAVideo bring the game to the dialog in question. Use puts a scripted ad provider
 * in place and hands it back, so that a test can raise its events or change its answers.
 * Countdowns are passed by shifting the clock.
 */
#include "economy/economy_fixture.h"
#include "ui/dialogs/button_notifications.h"
#include "ui/game_fixture.h"
#include "ui/user_interface.h"

namespace velk {
namespace {

using testing::Contains;
using testing::MatchesRegex;

/// A provider whose video is gone after it was asked for so many more times.
class FickleAds : public ScriptedAds {
public:
    // Asking uses up an answer, even in this const method, hence the mutable counter. With 2 left
    // the replies are yes, yes and then no for good.
    bool HasVideo() const override { return answersLeft-- > 0; }
    mutable int answersLeft = 1000;
};

class RewardDialogs : public GameFixture {
protected:
    // The reference is taken before the move, which leaves the local pointer empty. It stays valid
    // for as long as AdMediation keeps the provider.
    template <class Ads>
    Ads& Use() {
        auto provider = std::make_unique<Ads>();
        Ads& ads = *provider;
        AdMediation::Use(std::move(provider));
        return ads;
    }

    // Spends the one life in stock by a reset in level 1. With a wildcard left the game first
    // offers to use it, without one it goes straight to the other dialog.
    void LoseLastLife(int wildcards) {
        ReachMap();
        SetStock(1, wildcards);
        game.StartLevel(1);
        TapBeside();
        Tap("buttonReset");
        WaitForDialogs({wildcards > 0 ? "dialogNoLivesWildcard" : "dialogNoLivesNew"});
    }

    /// The video offer waits for ten minutes of play.
    void OpenOffersWithAVideo() {
        // In seconds, so 700 is just past the ten minutes. It is stored before the map is reached.
        UserPrefs::setInt("kTotalPlayTime", 700);
        ReachMap();
        // A day also outlasts the first countdown of the daily reward, so two offers are active:
        // that reward and the video.
        game.ShiftClock(kDay);
        Tap("buttonNotifications");
    }

    static bool hasBadge() { return UserInterface::GetInstance()->buttonNotifications->hasBadge; }
};

TEST_F(RewardDialogs, ACardLetsTheLevelGoOnWithoutLives) {
    LoseLastLife(2);
    game.Tap("buttonAccept");
    EXPECT_FALSE(CanPress("buttonAccept")) << "a second tap would spend a second card";
    WaitForSteering();
    EXPECT_EQ(Game::currentGameMode, GameMode::NormalWildcard);
    EXPECT_EQ(Economy::wildcards(), 1);
}

TEST_F(RewardDialogs, DecliningTheCardLeadsToADialogThatATapBesideLeavesAlone) {
    LoseLastLife(1);
    Tap("buttonDecline");
    TapBeside();
    EXPECT_EQ(Dialogs(), Names{"dialogNoLivesNew"});
    EXPECT_TRUE(UserInterface::GetInstance()->outsideCloserInGame->object().isActive());

    Tap("menuButton");
    WaitForMap();
    // Declining must not cost the card.
    EXPECT_EQ(Economy::wildcards(), 1);
}

TEST_F(RewardDialogs, TheDailyRewardCountsDownInAFrozenLevelAndThenRespawns) {
    LoseLastLife(0);
    EXPECT_TRUE(Shows({" SPHERES LEFT!", "0"}));
    EXPECT_FALSE(CanPress("buttonCollect"));
    // The first reward is due a quarter of an hour after the start. The seconds are left open
    // because the way to this dialog takes a varying time.
    EXPECT_THAT(CanvasSurvey::Texts(), Contains(MatchesRegex("00:14:[0-9]{2}")));

    // The dialog stays open while the clock moves, so its button has to become usable without
    // being opened anew.
    game.ShiftClock(kDay);
    Tap("buttonCollect");
    game.Tap("menuButton");
    WaitForSteering();
    EXPECT_EQ(Economy::lives(), 25);
    WaitForDialogs({});
}

TEST_F(RewardDialogs, TheGamesOwnClipEarnsLivesAndRespawns) {
    LoseLastLife(0);
    Tap("buttonWatch");
    WaitForSteering();
    EXPECT_EQ(Economy::lives(), 10);
}

TEST_F(RewardDialogs, InTheMenuACardStartsTheLevelThatWasTapped) {
    ReachMap();
    SetStock(0, 1);
    Tap("button level 2");
    Tap("buttonPlay");
    Tap("buttonDecline");
    // Level 2 was tapped and declined first, so a game that held on to the earlier choice would
    // start the wrong level. The single card is still there because declining keeps it.
    Tap("button level 1");
    Tap("buttonPlay");
    Tap("buttonAccept");
    WaitForSteering();
    EXPECT_EQ(Game::currentLevelNumber, 1);
    EXPECT_EQ(Economy::wildcards(), 0);
}

TEST_F(RewardDialogs, AVideoPaysOnlyOnceItHasClosedAndEarnedInEitherOrder) {
    const auto& ads = Use<ScriptedAds>();
    // Both are std::function, so that one pair type can hold them in either order.
    const std::function<void()> close = [&] { ads.report().closed.Raise(); };
    const std::function<void()> earn = [&] { ads.report().rewarded.Raise({"LowLives", "reward", 1}); };
    ReachMap();
    for (const auto& [first, second] : {std::pair{close, earn}, {earn, close}}) {
        // Takes away the 10 lives earned in the pass before, so that both orders start from
        // nothing.
        SetStock(0, 0);
        Tap("button level 1");
        Tap("buttonPlay");
        Tap("buttonWatch");
        first();
        // The first event alone must not pay, however long the second is in coming.
        game.Wait(5);
        EXPECT_EQ(Economy::lives(), 0);
        second();
        WaitForMap();
        EXPECT_EQ(Economy::lives(), 10);
    }
}

TEST_F(RewardDialogs, AVideoThatVanishesLeavesTheDialogUsable) {
    auto& ads = Use<FickleAds>();
    LoseLastLife(1);
    Tap("buttonDecline");
    // The dialog, the economy and the adapter each ask in turn.
    for (int answers : {1, 2}) {
        // With 1 the dialog still hears yes and the economy no. With 2 the adapter is the one to
        // find the video gone.
        ads.answersLeft = answers;
        Tap("buttonWatch");
        game.Wait(0.5);
        EXPECT_EQ(Dialogs(), Names{"dialogNoLivesNew"}) << answers;
        EXPECT_FALSE(UserInterface::GetInstance()->loadingImage->object().isActive()) << answers;
    }
    // The count is used up by now, so the dialog itself hears no and can say so.
    Tap("buttonWatch");
    EXPECT_TRUE(Shows({"cannot load video!"}));
    Tap("outsideCloserDialogs");
    Tap("menuButton");
    WaitForMap();
    // None of the three attempts may have got as far as showing a video.
    EXPECT_TRUE(ads.shown.empty());
}

TEST_F(RewardDialogs, TheReminderNamesTheLastLife) {
    ReachMap();
    SetStock(1, 0);
    game.StartLevel(1);
    Tap("buttonPause");
    Tap("buttonMenu");
    WaitForDialogs({"dialogNoLivesNew"});
    // The level was left before its life was spent, so one remains and the text takes the
    // singular.
    EXPECT_TRUE(Shows({" SPHERE LEFT!", "1"}));
    Tap("buttonLater");
    WaitForMap();
}

TEST_F(RewardDialogs, TheDailyRowCountsDownTurnsReadyAndPays) {
    ReachMap();
    Tap("buttonNotifications");
    EXPECT_THAT(CanvasSurvey::Texts(), Contains(MatchesRegex("00:14:[0-9]{2}")));
    // One check for three things that must all be absent: a ready daily row, a video offer and the
    // badge.
    EXPECT_FALSE(CanPress("notificationLives") || CanPress("notificationRewardedAd") || hasBadge());

    game.ShiftClock(15 * 60);
    game.Wait(0.1);
    EXPECT_TRUE(Shows({"tap to collect", "+25"}));
    EXPECT_TRUE(hasBadge());

    Tap("notificationLives");
    EXPECT_FALSE(CanPress("notificationLives"));
    game.Wait(2);
    // The 100 lives of a new player and the 25 collected. The next countdown starts at a full day
    // rather than a quarter of an hour.
    EXPECT_TRUE(Shows({"125"}));
    EXPECT_THAT(CanvasSurvey::Texts(), Contains(MatchesRegex("23:59:[0-9]{2}")));
    EXPECT_FALSE(hasBadge());
}

TEST_F(RewardDialogs, AWatchedOfferPaysAndGoes) {
    OpenOffersWithAVideo();
    Tap("notificationRewardedAd");
    // The 10 lives are booked while the dialog is still busy, so the tap that follows at once must
    // not close it. Two seconds later the row is gone and the same tap works.
    game.WaitUntil([] { return Economy::lives() == 110; }, "the reward");
    TapBeside();
    EXPECT_EQ(Dialogs(), Names{"dialogNotifications"}) << "it is busy";
    game.Wait(2);
    EXPECT_FALSE(CanPress("notificationRewardedAd"));
    TapBeside();
    WaitForMap();
}

TEST_F(RewardDialogs, ADismissedOfferGoesWithoutPaying) {
    OpenOffersWithAVideo();
    // The daily reward and the video. Dismissing the video leaves the first one active.
    EXPECT_EQ(Economy::GetActiveNotificationsCount(), 2);
    Tap("buttonDismiss");
    EXPECT_TRUE(Shows({"No other offers right now.\nPlay a while and look in again."}));
    EXPECT_EQ(Economy::GetActiveNotificationsCount(), 1);
    EXPECT_EQ(Economy::lives(), 100);
}

TEST_F(RewardDialogs, AStoredShareOfferExplainsThatItCannotPost) {
    UserPrefs::setString("kEcSettings_notifications_Twitter", "Twitter;2,0,0,0;-1;10;True");
    ReachMap();
    Tap("buttonNotifications");
    Tap("notificationTwitter");
    EXPECT_TRUE(
        Shows({"cannot post on twitter!",
               "Please make sure you are connected\nto the internet and Twitter is\nconfigured on your device."}));
}

} // namespace
} // namespace velk
