#pragma once

#include <vector>

#include "ui/generic_dialog.h"

namespace velk {

class Button;
class Image;
class Text;

/// Explains the game in pages, each a picture and a caption. It counts as viewed once it has been closed.
class DialogHelp : public GenericDialog {
public:
    static constexpr std::string_view wasViewedPPKey = "HelpDialogWasViewed";
    static bool WasViewed();

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void OnButtonNext();

private:
    void OnOpen() override;
    void OnClose() override;
    void UpdatePivot();
    void SetFirstPage();
    void AdvancePage();
    std::string stepName() const;

    Ref<CanvasRect> pivotRect; ///< The point from which the dialog grows.
    std::vector<Ref<Image>> helpImages;
    std::vector<Ref<Text>> helpLabels;
    std::vector<Ref<Image>> pageImages; ///< The dots.
    Ref<Button> buttonNext;
    int currentIndex = 0;
};

} // namespace velk
