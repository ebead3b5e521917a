/*
 * Offers the ways out of a paused level: resume, restart, quit, or carry on with a wildcard.
 * Opening puts up a darkening layer and closing takes it down. Resuming and the wildcard unpause
 * the game here, while restarting and quitting hand over to the user interface. The handlers then
 * fade the dialog out, except when a wildcard cannot be used.
 */
#include "ui/dialogs/dialog_pause.h"

#include "play/game.h"
#include "ui/dialogs/dialog_support.h"

namespace velk {

VELK_COMPONENT(DialogPause);

void DialogPause::Describe(Fields& fields) {
    GenericDialog::Describe(fields);
    fields.Add("title", title).Required();
    fields.Add("buttonMenu", buttonMenu).Required();
    fields.Add("buttonPlay", buttonPlay).Required();
    fields.Add("buttonPlayWildcard", buttonPlayWildcard).Required();
    fields.Add("buttonRestart", buttonRestart).Required();
    fields.Add("buttonSound", buttonSound).Required();
    fields.Add("buttonMusic", buttonMusic).Required();
    fields.Handler("OnButtonPlay", this, &DialogPause::OnButtonPlay);
    fields.Handler("OnButtonRestart", this, &DialogPause::OnButtonRestart);
    fields.Handler("OnButtonQuit", this, &DialogPause::OnButtonQuit);
    fields.Handler("OnButtonPlayWildcard", this, &DialogPause::OnButtonPlayWildcard);
}

void DialogPause::OnOpen() {
    title->setText("LEVEL " + std::to_string(Game::currentLevelNumber));
    Ui().UpdateImageButtonSound(buttonSound);
    Ui().UpdateImageButtonMusic(buttonMusic);
    // A tap on the layer does the same as the play button, though without its sound.
    Ui().ShowInGameDarken([this] { CloseDialog(); }, 0);
    LogUIEvent("Game", "Options");
    FireDialogEnabledEvent();
}

void DialogPause::OnClose() {
    Ui().HideInGameDarken();
}

void DialogPause::CloseDialog() {
    // The layer beside the dialog can still be tapped while the dialog fades.
    if (isClosing()) return;
    LogUIEvent("Game", "Options - Resume");
    Game::Unpause(true);
    FadeOut(true, kCloseSeconds);
}

void DialogPause::OnButtonPlay() {
    Audio::PlaySoundButton();
    CloseDialog();
}

void DialogPause::OnButtonRestart() {
    Audio::PlaySoundButton();
    LogUIEvent("Game", "Options - Restart");
    Ui().OnRestartGame();
    FadeOut(true, kCloseSeconds);
}

void DialogPause::OnButtonQuit() {
    Audio::PlaySoundButton();
    LogUIEvent("Game", "Options - Menu");
    Ui().ExitLevel(0, nullptr);
    FadeOut(true, kCloseSeconds);
}

void DialogPause::OnButtonPlayWildcard() {
    Audio::PlaySoundButton();
    LogUIEvent("Game", "Options - Wildcard");
    UserInterface& ui = Ui();
    // Both checks come before the wildcard is used up. The mode is checked first, so a player
    // already in wildcard mode is told so even with none left. Either notice opens over this
    // dialog, which stays open with the game still paused.
    if (Game::currentGameMode == GameMode::NormalWildcard)
        return ui.OpenModalDialog(ui.dialogGameAlreadyWildcard, false, true);
    if (Economy::wildcards() <= 0) return ui.OpenModalDialog(ui.dialogNoWildcards, false, true);

    Economy::ConsumeWildcard();
    SwitchToWildcardMode();
    Game::Unpause(true);
    FadeOut(true, kCloseSeconds);
}

} // namespace velk
