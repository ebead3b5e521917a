/*
 * Fills the dialog with the level's points, best time and next time limit when it opens, then
 * turns a button press into a level start or a further dialog. The level number must be set before
 * opening, because OnOpen reads it at once to look up the level. Play goes by the lives first and
 * the wildcards second, while the wildcard button looks at the wildcards alone. Neither path
 * spends a wildcard here; that is left to the dialogs they open.
 */
#include "ui/dialogs/dialog_play_points.h"

#include "ui/dialogs/dialog_no_lives.h"
#include "ui/dialogs/dialog_no_lives_wildcard.h"
#include "ui/dialogs/dialog_play_wildcard_activate.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/time_text.h"

namespace velk {

VELK_COMPONENT(DialogPlayPoints);

void DialogPlayPoints::Describe(Fields& fields) {
    GenericDialog::Describe(fields);
    fields.Add("titleLabel", titleLabel).Required();
    fields.Add("titlePoints", titlePoints).Required();
    fields.Add("currentTimeMinSec", currentTimeMinSec).Required();
    fields.Add("currentTimeHundreds", currentTimeHundreds).Required();
    fields.Add("nextTimeLabel", nextTimeLabel).Required();
    fields.Add("nextTimeMinSec", nextTimeMinSec).Required();
    fields.Add("nextTimeHundreds", nextTimeHundreds).Required();
    fields.Add("nextTimeMinSecDif", nextTimeMinSecDif).Required();
    fields.Add("nextTimeHundredsDif", nextTimeHundredsDif).Required();
    fields.Add("buttonPlay", buttonPlay).Required();
    fields.Add("buttonPlayWildcard", buttonPlayWildcard).Required();
    fields.Handler("OnButtonPlay", this, &DialogPlayPoints::OnButtonPlay);
    fields.Handler("OnButtonPlayWildcard", this, &DialogPlayPoints::OnButtonPlayWildcard);
}

void DialogPlayPoints::OnOpen() {
    UpdateDialogData();
    FireDialogEnabledEvent();
}

void DialogPlayPoints::UpdateDialogData() {
    const LevelData* level = Economy::GetLevelData(levelNumber);
    // An unknown level leaves the texts and points as they were, and OnOpen still raises its event
    // afterwards.
    if (!level) return;
    titleLabel->setText("LEVEL " + std::to_string(levelNumber));
    LightPoints(titlePoints, level->currentPoints);

    // The limits are indexed by the points already earned: with 2 points, entry 2 holds the limit
    // for point 3, and the label below reads "3".
    const float limit = TimeForNextPoint(levelNumber, level->currentPoints);
    nextTimeLabel->setText(std::to_string(level->currentPoints + 1));
    WriteTime(*nextTimeMinSec, *nextTimeHundreds, limit);

    // A record of 0 stands for a level without a finished run, so there is no difference to show.
    const bool wasFinished = level->record != 0;
    SetShown(wasFinished, nextTimeMinSecDif, nextTimeHundredsDif);
    if (wasFinished) {
        WriteTime(*currentTimeMinSec, *currentTimeHundreds, level->record);
        // The distance goes in without its sign, and the minus is passed on as text: a record of
        // 12.5 against a limit of 11.2 gives 1.3 and "-".
        WriteTime(*nextTimeMinSecDif, *nextTimeHundredsDif, std::abs(level->record - limit), "-");
    } else {
        currentTimeMinSec->setText("- - : - -");
        currentTimeHundreds->setText("");
    }
}

void DialogPlayPoints::UpdateButtonPlay() {
    if (Economy::hasInstance()) buttonPlay->setInteractable(Economy::lives() > 0);
}

void DialogPlayPoints::OnButtonPlay() {
    Audio::PlaySoundButton();
    LogUIEvent("Menu", "Play");
    UserInterface& ui = Ui();
    if (Economy::lives() != 0) {
        ui.CloseModalDialog(false);
        ui.StartLevel(levelNumber, GameMode::Normal);
    } else if (Economy::wildcards() <= 0) {
        ui.CloseModalDialog(true);
        ui.OpenModalDialog(ui.dialogNoLivesNew, false, true);
    } else {
        LogUIEvent("Menu", "Play - Zero Lives");
        ui.CloseModalDialog(true);
        ui.dialogNoLivesWildcard->levelNumber = levelNumber;
        ui.OpenModalDialog(ui.dialogNoLivesWildcard, false, true);
    }
}

void DialogPlayPoints::OnButtonPlayWildcard() {
    Audio::PlaySoundButton();
    LogUIEvent("Menu", "Free Play");
    UserInterface& ui = Ui();
    // Unlike the other outcomes, this one leaves the dialog open beneath the notice.
    if (Economy::wildcards() <= 0) return ui.OpenModalDialog(ui.dialogNoWildcardsNew, true, true);
    ui.CloseModalDialog(true);
    // The confirmation starts whatever level its own field holds, so it must be given this one
    // before the player can answer.
    ui.dialogPlayWildcardActivate->levelNumber = levelNumber;
    ui.OpenModalDialog(ui.dialogPlayWildcardActivate, true, true);
}

} // namespace velk
