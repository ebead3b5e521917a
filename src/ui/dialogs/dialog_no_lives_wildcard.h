#pragma once

#include "ui/generic_dialog.h"

namespace velk {

/// Offers to play on with a wildcard when the lives are gone. In a level it is not on the modal stack.
class DialogNoLivesWildcard : public GenericDialog {
public:
    void Describe(Fields& fields) override;

    void OnButtonAccept();
    /// Declines. In a level, the no-lives dialog takes its place.
    void CloseDialog();

    int levelNumber = 0; ///< The level to start; set by whoever opens it in the menu.

private:
    void OnOpen() override;
    void OnClose() override;

    bool hideInGameDarkenOnDisable = true;
};

} // namespace velk
