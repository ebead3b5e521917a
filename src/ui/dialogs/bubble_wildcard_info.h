#pragma once

#include "ui/generic_dialog.h"

namespace velk {

/// A popover about wildcards, which the next touch anywhere closes.
class BubbleWildcardInfo : public GenericDialog {
    void OnOpen() override;
    void OnClose() override;
    Routine RespondSoon();
    void OnTouchBegin(Vec3 position);

    bool respondsToTouch = false;
};

} // namespace velk
