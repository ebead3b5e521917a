#pragma once

#include "ui/generic_dialog.h"

namespace velk {

class Text;

/// Leads into a mastered level, which is played for free and for a new record.
class DialogPlayRecord : public GenericDialog {
public:
    void Describe(Fields& fields) override;

    void UpdateDialogData();
    void OnButtonPlay();

    int levelNumber = 0; ///< The opener sets it.

private:
    void OnOpen() override;

    Ref<Text> titleLabel;
    Ref<Text> currentTimeMinSec, currentTimeHundreds;
    Ref<Text> textQuantityRecordReward;
};

} // namespace velk
