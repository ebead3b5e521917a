#pragma once

#include "ui/generic_dialog.h"

namespace velk {

/// Asks for a rating. Closed without an answer, it may come again.
class DialogRateOurApp : public GenericDialog {
public:
    void Describe(Fields& fields) override;

    void OnRateButtonClick();
    void OnDontAskMeAgain();

private:
    void OnOpen() override;
};

} // namespace velk
