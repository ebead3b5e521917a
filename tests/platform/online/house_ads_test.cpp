/*
 * Checks the built-in video advert through what the game hears from it. The fixture joins the
 * reports of reward, closing and failure into one string, so a comparison covers their order as
 * well. While the advert plays, the game counts as being in the background, and it must be left as
 * it was found.
 */
#include "platform/canvas/canvas.h"
#include "platform/canvas/text.h"
#include "platform/input/input.h"
#include "platform/online/ad_mediation.h"
#include "platform/storage/settings.h"
#include "support/online_test.h"

namespace velk {
namespace {

class HouseAd : public OnlineTest {
protected:
    HouseAd() {
        AdEvents& events = SceneObject::Create("AdEvents").Add<AdEvents>();
        events.rewarded.Add(&events, [this](const AdPlacement& placement) { heard += placement.name + " rewarded, "; });
        events.closed.Add(&events, [this] { heard += "closed"; });
        events.showFailed.Add(&events, [this](const AdError&) { heard += "failed"; });
        ads.Start("00000000");
        ads.ReportTo(events);
    }

    // Works while the advert is on screen, since the button is looked up by name and used at once.
    void TapClose() {
        const SceneObject& button = *Scene::Find("buttonCloseVideo");
        const Vec2 point = button.GetAbove<Canvas>()->ToScreen(Vec2(button.position()));
        InputFeed::FingerDown(0, point);
        InputFeed::FingerUp(0, point);
    }

    AdMediation& ads = AdMediation::Current();
    std::string heard;
};

TEST_F(HouseAd, EarnsItsRewardAfterFiveSecondsInTheBackgroundAlsoInAPausedGame) {
    // A stopped game clock must not stop the countdown.
    Time::SetScale(0);
    const int objects = Scene::objectCount();
    ads.ShowVideo("LowLives");
    RunSeconds(4.9);
    EXPECT_EQ(Scene::Find("Countdown")->Get<Text>()->text(), "1");
    EXPECT_TRUE(Scene::inBackground());
    EXPECT_FALSE(ads.HasVideo());
    EXPECT_EQ(heard, "");

    // The time passes five seconds here, and the reward is reported before the closing.
    RunSeconds(0.2);
    EXPECT_EQ(heard, "LowLives rewarded, closed");
    EXPECT_FALSE(Scene::inBackground());
    EXPECT_TRUE(ads.HasVideo());
    // The advert has taken down every object it added.
    EXPECT_EQ(Scene::objectCount(), objects);
}

TEST_F(HouseAd, ClosedEarlyItEarnsNothing) {
    for (bool byKey : {false, true}) {
        ads.ShowVideo("LowLives");
        RunSeconds(4);
        byKey ? InputFeed::KeyDown(Key::Back) : TapClose();
        // Runs on to six seconds, past the moment of the reward, so one that was still pending
        // would be heard.
        RunSeconds(2);
        EXPECT_EQ(std::exchange(heard, ""), "closed") << byKey;
        EXPECT_FALSE(Scene::inBackground());
    }
}

TEST_F(HouseAd, APlacementAtItsCapFailsToShowForAnHour) {
    Settings::Current().adsPerHour = 1;
    ads.ShowVideo("LowLives");
    RunSeconds(6);
    // The cap counts for each placement by itself.
    EXPECT_FALSE(ads.IsCapped("Notifications"));

    heard.clear();
    ads.ShowVideo("LowLives");
    RunFrames(1);
    EXPECT_EQ(heard, "failed");
    EXPECT_FALSE(Scene::inBackground());

    // One frame of 3600 seconds takes the clock past the hour.
    Scene::RunFrame(3600);
    EXPECT_FALSE(ads.IsCapped("LowLives"));
}

} // namespace
} // namespace velk
