/*
 * Spends one wildcard when the player confirms, then starts the chosen level in wildcard mode.
 */
#include "ui/dialogs/dialog_play_wildcard_activate.h"

#include "ui/dialogs/dialog_support.h"

namespace velk {

VELK_COMPONENT(DialogPlayWildcardActivate);

void DialogPlayWildcardActivate::Describe(Fields& fields) {
    GenericDialog::Describe(fields);
    fields.Handler("OnButtonYes", this, &DialogPlayWildcardActivate::OnButtonYes);
}

void DialogPlayWildcardActivate::OnButtonYes() {
    Audio::PlaySoundButton();
    LogUIEvent("Menu", "Free Play - Confirm");
    // The count is not checked again here; DialogPlayPoints opens this dialog only when a wildcard
    // is left.
    Economy::ConsumeWildcard();
    Ui().CloseModalDialog(false);
    Ui().StartLevel(levelNumber, GameMode::NormalWildcard);
}

} // namespace velk
