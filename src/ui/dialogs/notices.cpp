/*
 * Implements the small notices, most of which fill their texts in OnOpen and then announce that
 * they are open. The error notices get their texts from outside instead, and the gift notices
 * share one way of writing an amount and its noun. Opening is not always passive: one gift notice
 * also grants its wildcards, and another refreshes the displays and the level list.
 */
#include "ui/dialogs/notices.h"

#include "ui/dialogs/dialog_support.h"
#include "ui/map/scroll_levels.h"

namespace velk {

VELK_COMPONENT(DialogLockedLevel);
VELK_COMPONENT(DialogFinish5Points);
VELK_COMPONENT(DialogNoWildcards);
VELK_COMPONENT(DialogConsentError);
VELK_COMPONENT(DialogNotificationsError);
VELK_COMPONENT(DialogWildcardAwarded);
VELK_COMPONENT(DialogDataUpdated);

void DialogLockedLevel::OnOpen() {
    LogUIEvent("Menu", "Locked Level");
    FireDialogEnabledEvent();
}

void DialogFinish5Points::Describe(Fields& fields) {
    GenericDialog::Describe(fields);
    fields.Add("textQuantityRecordReward", textQuantityRecordReward).Required();
}

void DialogFinish5Points::OnOpen() {
    textQuantityRecordReward->setText(AsGain(Economy::livesForRecord()));
    FireDialogEnabledEvent();
}

void DialogNoWildcards::OnOpen() {
    LogUIEvent("Menu", "Zero Wildcards");
}

void DialogNoWildcards::OnClose() {
    // Brings the displays back into step with the economy once the notice is gone.
    Ui().SyncDisplays(true);
}

void ErrorNotice::Describe(Fields& fields) {
    GenericDialog::Describe(fields);
    fields.Add("labelTitle", labelTitle).Required();
    fields.Add("labelDescription", labelDescription).Required();
}

void DialogNotificationsError::Open(std::string title, std::string description) {
    // The texts are written before the dialog is put up, so it never appears with those of an
    // earlier error.
    labelTitle->setText(std::move(title));
    labelDescription->setText(std::move(description));
    Ui().OpenModalDialog(this, true, true);
}

void GiftNotice::Describe(Fields& fields) {
    GenericDialog::Describe(fields);
    fields.Add("textQuantity", textQuantity).Required();
    fields.Add("infoLine2", infoLine2).Required();
    fields.Handler("OnButtonOk", this, &GiftNotice::OnButtonOk);
}

void GiftNotice::OnButtonOk() {
    Ui().CloseModalDialog(true);
}

void GiftNotice::WriteGift(int amount, const std::string& thing) {
    textQuantity->setText(std::to_string(amount));
    // Only exactly 1 stays singular: 1 gives "bonus point.", while 3 and also 0 give "bonus
    // points."
    infoLine2->setText(thing + (amount == 1 ? "." : "s."));
}

void DialogWildcardAwarded::OnOpen() {
    WriteGift(Economy::GetWildcardsForArenaUnlock(), "free play card");
    // The grant happens on opening, not on the OK button, so each opening adds the wildcards
    // again.
    Economy::AddWildcardsForArenaUnlock();
    FireDialogEnabledEvent();
}

void DialogDataUpdated::OnOpen() {
    WriteGift(Economy::totalBonusPoints(), "bonus point");
    Ui().SyncDisplaysOnce();
    Ui().scrollLevels->UpdateAspect();
    FireDialogEnabledEvent();
}

} // namespace velk
