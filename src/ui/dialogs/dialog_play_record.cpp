/*
 * Shows a level's record and the lives a new record would earn, then starts the level in wildcard
 * mode without consuming a wildcard. The level number must be set before opening, since OnOpen
 * fills the texts from it.
 */
#include "ui/dialogs/dialog_play_record.h"

#include "ui/dialogs/dialog_support.h"
#include "ui/time_text.h"

namespace velk {

VELK_COMPONENT(DialogPlayRecord);

void DialogPlayRecord::Describe(Fields& fields) {
    GenericDialog::Describe(fields);
    fields.Add("titleLabel", titleLabel).Required();
    fields.Add("currentTimeMinSec", currentTimeMinSec).Required();
    fields.Add("currentTimeHundreds", currentTimeHundreds).Required();
    fields.Add("textQuantityRecordReward", textQuantityRecordReward).Required();
    fields.Handler("OnButtonPlay", this, &DialogPlayRecord::OnButtonPlay);
}

void DialogPlayRecord::OnOpen() {
    UpdateDialogData();
    FireDialogEnabledEvent();
}

void DialogPlayRecord::UpdateDialogData() {
    titleLabel->setText("LEVEL " + std::to_string(levelNumber));
    textQuantityRecordReward->setText(AsGain(Economy::livesForRecord()));
    // For an unknown level the title and reward are still written, but the time keeps its previous
    // text.
    if (const LevelData* level = Economy::GetLevelData(levelNumber))
        WriteTime(*currentTimeMinSec, *currentTimeHundreds, level->record);
}

void DialogPlayRecord::OnButtonPlay() {
    Audio::PlaySoundButton();
    Ui().CloseModalDialog(false);
    Ui().StartLevel(levelNumber, GameMode::NormalWildcard);
}

} // namespace velk
