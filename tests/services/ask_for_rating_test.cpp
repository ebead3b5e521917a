/*
 * Checks when the player may be asked for a rating, by moving the fixture's clock and switching
 * the network off and on.
 */
#include "services/ask_for_rating.h"

#include "app/user_prefs.h"
#include "platform/storage/settings.h"
#include "support/online_test.h"

namespace velk {
namespace {

using Rating = OnlineTest;

TEST_F(Rating, IsAskedForAgainAfterMoreThan48HoursUntilRefused) {
    EXPECT_TRUE(AskForRating::CanAskForRating());
    AskForRating::DidShowDialogNow();
    now = now + TimeSpan::FromHours(48);
    // Exactly 48 hours are not enough; one minute more is.
    EXPECT_FALSE(AskForRating::CanAskForRating());
    now = now + TimeSpan::FromMinutes(1);
    EXPECT_TRUE(AskForRating::CanAskForRating());

    // A date that cannot be read does not block the question, but a refusal does, whatever the
    // date.
    UserPrefs::setString("AskForRatingLastShown", "not a date");
    EXPECT_TRUE(AskForRating::CanAskForRating());
    AskForRating::SetDontAksMeAgain();
    EXPECT_FALSE(AskForRating::CanAskForRating());
}

TEST_F(Rating, CountsAsGivenOnlyWithANetwork) {
    Settings::Current() = {.storeLink = "https://store.example/{id}", .reachable = false};
    AskForRating::RateApp();
    EXPECT_TRUE(AskForRating::CanAskForRating());

    Settings::Current().reachable = true;
    AskForRating::RateApp();
    EXPECT_FALSE(AskForRating::CanAskForRating());
    // The single link shows that the attempt without a network opened nothing.
    EXPECT_THAT(openedLinks, testing::ElementsAre("https://store.example/com.zemlorak.velkorinth"));
}

} // namespace
} // namespace velk
