#pragma once

#include "platform/core/date_time.h"
#include "ui/generic_dialog.h"

namespace velk {

class Button;
class Text;

/// Promotes another game. Nothing opens it, but the map's promotion block shares its action.
class DialogCrossPromo : public GenericDialog {
public:
    static constexpr std::string_view ppKeyShownCountBeforeAction = "CrossPromoShownCountBeforeAction";
    static constexpr std::string_view ppKeyShownCountAfterAction = "CrossPromoShownCountAfterAction";
    static constexpr std::string_view ppKeyLastShown = "CrossPromoLastShown";
    static constexpr std::string_view ppKeyActionTaken = "CrossPromoActionTaken";
    /// How much wider the go button is than its label.
    static constexpr float kButtonPadding = 130;

    static int GetShownCountBeforeAction();
    static int GetShownCountAfterAction();
    /// A year ago when it was never shown.
    static DateTime GetLastShown();
    static bool WasActionTaken();
    /// Whether it is due: daily at first, then every third day, and only once more after the action was taken.
    static bool WillShow();
    /// Opens the promoted game's page.
    static void TakeAction();

    void Describe(Fields& fields) override;

    void OnButtonGo();

private:
    void OnOpen() override;
    void OnClose() override;

    Ref<Button> buttonGo;
    Ref<Text> buttonGoLabel;
};

} // namespace velk
