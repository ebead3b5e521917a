/*
 * Passes the player's answer to the rating service, closing the dialog before either answer is
 * handed on.
 */
#include "ui/dialogs/dialog_rate_our_app.h"

#include "services/ask_for_rating.h"
#include "ui/dialogs/dialog_support.h"

namespace velk {

VELK_COMPONENT(DialogRateOurApp);

void DialogRateOurApp::Describe(Fields& fields) {
    GenericDialog::Describe(fields);
    fields.Handler("OnRateButtonClick", this, &DialogRateOurApp::OnRateButtonClick);
    fields.Handler("OnDontAskMeAgain", this, &DialogRateOurApp::OnDontAskMeAgain);
}

void DialogRateOurApp::OnOpen() {
    // Reported on opening rather than on an answer, so a dialog that is simply closed also counts
    // as shown.
    AskForRating::DidShowDialogNow();
    FireDialogEnabledEvent();
}

void DialogRateOurApp::OnRateButtonClick() {
    Ui().CloseModalDialog(true);
    AskForRating::RateApp();
}

void DialogRateOurApp::OnDontAskMeAgain() {
    Ui().CloseModalDialog(true);
    AskForRating::SetDontAksMeAgain();
}

} // namespace velk
