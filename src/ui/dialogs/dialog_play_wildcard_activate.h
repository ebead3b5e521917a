#pragma once

#include "ui/generic_dialog.h"

namespace velk {

/// Asks before a wildcard is spent on a level.
class DialogPlayWildcardActivate : public GenericDialog {
public:
    void Describe(Fields& fields) override;

    void OnButtonYes();

    int levelNumber = 0; ///< The opener sets it.

private:
    void OnOpen() override { FireDialogEnabledEvent(); }
};

} // namespace velk
