/*
 * Taps through the dialogs of the running game: consent, help, changed target times, the rating
 * prompt, the promotion and a popover. The tests press objects by name and read the outcome from
 * the open dialogs, the texts on the canvas or the static checks of the dialog classes. Rules that
 * depend on days are reached by shifting the game's clock.
 */
#include "app/user_prefs.h"
#include "services/ask_for_rating.h"
#include "ui/dialogs/bubble_wildcard_info.h"
#include "ui/dialogs/dialog_cross_promo.h"
#include "ui/dialogs/dialog_help.h"
#include "ui/game_fixture.h"
#include "ui/user_interface.h"

namespace velk {
namespace {

using testing::Contains;
using testing::StartsWith;

using MenuDialogs = GameFixture;

TEST_F(MenuDialogs, ConsentNeedsTheToggleAndIgnoresTapsBeside) {
    WaitForDialogs({"dialogConsent"});
    // The values are the toggle's state before this round's tap: off, on, off. The third tap
    // switches it on again, so buttonOk can be pressed after the loop.
    for (bool agreed : {false, true, false}) {
        TapBeside();
        EXPECT_EQ(CanPress("buttonOk"), agreed);
        Tap("toggleAge");
    }
    Tap("buttonOk");
    WaitForDialogs({"dialogHelp"});
}

TEST_F(MenuDialogs, HelpTurnsThroughFivePagesAndOpensAtTheFirstAgain) {
    Consent();
    WaitForDialogs({"dialogHelp"});
    for (const char* page : {"Swipe", "If you fall", "Roll into the gate", "The faster", "Each try"}) {
        EXPECT_THAT(CanvasSurvey::Texts(), Contains(StartsWith(page)));
        // Still false on the fifth page: the flag may turn only with the tap that closes the
        // dialog.
        EXPECT_FALSE(DialogHelp::WasViewed());
        Tap("buttonNext");
    }
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_TRUE(DialogHelp::WasViewed());

    Tap("buttonHelp");
    EXPECT_THAT(CanvasSurvey::Texts(), Contains(StartsWith("Swipe")));
    EXPECT_THAT(CanvasSurvey::Texts(), testing::Not(Contains(StartsWith("Each try"))));
}

TEST_F(MenuDialogs, NewTargetTimesAnnounceTheirBonusPoints) {
    UserPrefs::setString("kLevelData_", "0;10;1|1;70;2");
    UserPrefs::setDate("kEcSettings_new_date_", UtcClock::Now());
    Consent();
    WaitForDialogs({"dialogDataUpdated"});
    EXPECT_TRUE(Shows({"3", "bonus points."}));
    Tap("buttonOk");
    WaitForMap();
}

TEST_F(MenuDialogs, TheRatingPromptFollowsNewPointsAndCanBeRefusedForGood) {
    ReachMap();
    // Level 1 is left out, so that finishing it below is what brings new points.
    for (int level = 2; level <= 13; ++level) SetRecord(level, 5, 5);
    game.StartLevel(1);
    Finish(12);
    Tap("buttonMenu");
    WaitForDialogs({"dialogRateOurApp"});
    EXPECT_TRUE(AskForRating::DidShowBefore());
    Tap("buttonDontAsk");
    WaitForMap();
    // Days later the refusal must still hold, which tells it from a mere delay.
    game.ShiftClock(3 * kDay);
    EXPECT_FALSE(AskForRating::CanAskForRating());
}

TEST_F(MenuDialogs, ThePromotionComesDailyThenRarelyAndOnceMoreAfterItsAction) {
    ReachMap();
    UserInterface& ui = *UserInterface::GetInstance();
    // Brackets a waiting time to the minute: for 1 day it looks after 86340 seconds, when nothing
    // may show, and again after 86460. Opening and closing the promotion then starts the next
    // wait, so the calls build on each other and their order matters.
    const auto showAfter = [&](int days, std::string_view button) {
        game.ShiftClock(days * kDay - 60);
        EXPECT_FALSE(DialogCrossPromo::WillShow()) << days;
        game.ShiftClock(120);
        EXPECT_TRUE(DialogCrossPromo::WillShow()) << days;
        ui.OpenModalDialog(ui.dialogCrossPromo, false, true);
        Tap(button);
    };
    EXPECT_TRUE(DialogCrossPromo::WillShow());
    ui.OpenModalDialog(ui.dialogCrossPromo, false, true);
    Tap("buttonClose");
    for (int days : {1, 1, 1, 3}) showAfter(days, "buttonClose");
    showAfter(3, "buttonGo");
    showAfter(3, "buttonClose");
    game.ShiftClock(100 * kDay);
    EXPECT_FALSE(DialogCrossPromo::WillShow());
}

TEST_F(MenuDialogs, ThePopoverClosesAtAnyTouchButTheOneThatOpenedIt) {
    ReachMap();
    UserInterface::GetInstance()->object().GetBelow<BubbleWildcardInfo>(true)->Show();
    // This tap counts as the touch that opened the popover, so it has to stay open until the
    // second one.
    TapBeside();
    EXPECT_EQ(Dialogs(), Names{"bubbleWildcardInfo"});
    TapBeside();
    EXPECT_TRUE(Dialogs().empty());
}

} // namespace
} // namespace velk
