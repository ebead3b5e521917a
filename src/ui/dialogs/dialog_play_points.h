#pragma once

#include <array>

#include "ui/generic_dialog.h"

namespace velk {

class Button;
class Image;
class Text;

/// Leads into a level that is not mastered yet: its points, the best time and the time for the next point.
class DialogPlayPoints : public GenericDialog {
public:
    void Describe(Fields& fields) override;

    void UpdateDialogData();
    /// Locks the play button while there are no lives.
    void UpdateButtonPlay();
    void OnButtonPlay();
    void OnButtonPlayWildcard();

    int levelNumber = 0; ///< The opener sets it.

private:
    void OnOpen() override;

    Ref<Text> titleLabel;
    std::array<Ref<Image>, 5> titlePoints;
    Ref<Text> currentTimeMinSec, currentTimeHundreds;
    Ref<Text> nextTimeLabel; ///< The number of the next point.
    Ref<Text> nextTimeMinSec, nextTimeHundreds;
    Ref<Text> nextTimeMinSecDif, nextTimeHundredsDif;
    Ref<Button> buttonPlay, buttonPlayWildcard;
};

} // namespace velk
