/*
 * Asks whether to spend a wildcard. Accepting uses one up, then either finishes the held-back
 * spawn in wildcard mode or starts `levelNumber` from the menu. Declining in a level fades in the
 * no-lives dialog, which takes over the darkening layer.
 */
#include "ui/dialogs/dialog_no_lives_wildcard.h"

#include "play/game.h"
#include "ui/dialogs/dialog_no_lives.h"
#include "ui/dialogs/dialog_support.h"

namespace velk {

VELK_COMPONENT(DialogNoLivesWildcard);

void DialogNoLivesWildcard::Describe(Fields& fields) {
    GenericDialog::Describe(fields);
    fields.Handler("OnButtonAccept", this, &DialogNoLivesWildcard::OnButtonAccept);
    fields.Handler("CloseDialog", this, &DialogNoLivesWildcard::CloseDialog);
}

void DialogNoLivesWildcard::OnOpen() {
    // Set anew on every opening, since declining in a level clears it.
    hideInGameDarkenOnDisable = true;
    if (IsInLevel()) {
        Ui().ShowInGameDarken([this] { CloseDialog(); }, 0);
        LogUIEvent("Game", "Zero Lives Wildcard");
    }
    FireDialogEnabledEvent();
}

void DialogNoLivesWildcard::OnClose() {
    if (hideInGameDarkenOnDisable) Ui().HideInGameDarken();
}

void DialogNoLivesWildcard::CloseDialog() {
    // The darkening layer stays for the next dialog, and goes on calling this one.
    if (isClosing()) return;
    if (IsInMenu()) return Ui().CloseModalDialog(true);
    if (!IsInLevel() || Game::currentGameMode != GameMode::Normal) return;
    // Without this `OnClose` would take down the layer that the no-lives dialog needs by then.
    // Accepting leaves the flag set, so there the layer goes with the dialog.
    hideInGameDarkenOnDisable = false;
    LogUIEvent("Game", "Zero Lives Wildcard - No");
    FadeOut(true, kCloseSeconds);
    Ui().dialogNoLivesNew->FadeIn(true, kOpenSeconds);
}

void DialogNoLivesWildcard::OnButtonAccept() {
    Audio::PlaySoundButton();
    Economy::ConsumeWildcard();
    if (IsInLevel()) {
        LogUIEvent("Game", "Zero Lives Wildcard - Yes");
        SwitchToWildcardMode();
        Ui().FinishRespawn();
        FadeOut(true, kCloseSeconds);
    } else if (IsInMenu()) {
        LogUIEvent("Menu", "Play - Zero Lives Confirm");
        Ui().CloseModalDialog(false);
        Ui().StartLevel(levelNumber, GameMode::NormalWildcard);
    }
}

} // namespace velk
