/*
 * Decides when a promotion of another game is due, and counts its showings and the player's action
 * in the user preferences. OnOpen records the date and the count that WillShow later reads, and
 * TakeAction sets the flag that chooses between the two counters.
 */
#include "ui/dialogs/dialog_cross_promo.h"

#include "app/remote_variables.h"
#include "app/user_prefs.h"
#include "platform/online/links.h"
#include "ui/dialogs/dialog_support.h"

namespace velk {

VELK_COMPONENT(DialogCrossPromo);

int DialogCrossPromo::GetShownCountBeforeAction() {
    return UserPrefs::getInt(ppKeyShownCountBeforeAction, 0);
}

int DialogCrossPromo::GetShownCountAfterAction() {
    return UserPrefs::getInt(ppKeyShownCountAfterAction, 0);
}

DateTime DialogCrossPromo::GetLastShown() {
    // The default lies far enough back that a promotion never shown is due at once.
    return UserPrefs::getDate(ppKeyLastShown, UtcClock::Now().AddYears(-1));
}

bool DialogCrossPromo::WasActionTaken() {
    return UserPrefs::getBool(ppKeyActionTaken, false);
}

bool DialogCrossPromo::WillShow() {
    constexpr int kDailyShowings = 4;
    if (WasActionTaken() && GetShownCountAfterAction() > 0) return false;
    // Before the action, 3 showings mean a wait of one day and 4 mean three days. After the action
    // the wait is three days, and a single showing ends it for good.
    const bool daily = !WasActionTaken() && GetShownCountBeforeAction() < kDailyShowings;
    return UtcClock::Now() > GetLastShown() + TimeSpan::FromDays(daily ? 1 : 3);
}

void DialogCrossPromo::TakeAction() {
    UserPrefs::setBool(ppKeyActionTaken, true);
    Economy::Save();
    WebLinks::Open(RemoteVariables::crossPromoURL_android());
}

void DialogCrossPromo::Describe(Fields& fields) {
    GenericDialog::Describe(fields);
    fields.Add("buttonGo", buttonGo).Required();
    fields.Add("buttonGoLabel", buttonGoLabel).Required();
    fields.Handler("OnButtonGo", this, &DialogCrossPromo::OnButtonGo);
}

void DialogCrossPromo::OnOpen() {
    buttonGo->setInteractable(true);
    buttonGoLabel->setText(RemoteVariables::crossPromoButtonLabel());
    // Has to follow the new text, whose width it uses: a label of 200 gives a button of 330.
    buttonGo->rectTransform().setWidth(buttonGoLabel->preferredWidth() + kButtonPadding);

    UserPrefs::setDate(ppKeyLastShown, UtcClock::Now());
    const std::string_view countKey = WasActionTaken() ? ppKeyShownCountAfterAction : ppKeyShownCountBeforeAction;
    UserPrefs::setInt(countKey, UserPrefs::getInt(countKey, 0) + 1);
    LogUIEvent("Cross Promotion", "Window View");
}

void DialogCrossPromo::OnClose() {
    buttonGo->setInteractable(false);
}

void DialogCrossPromo::OnButtonGo() {
    LogUIEvent("Cross Promotion", "Window Click");
    // The dialog is closed before the web page is opened.
    Ui().CloseModalDialog(true);
    TakeAction();
}

} // namespace velk
