#pragma once

#include <string>

#include "ui/dialogs/reward_dialog.h"

namespace velk {

class Button;
class Text;

/// Offers the daily reward and a video when the lives are gone, or nearly so. In a level it stands in for a spawn that
/// was held back, and is not on the modal stack.
class DialogNoLives : public RewardDialog {
public:
    void Describe(Fields& fields) override;

    void OnReward();
    void OnWatchAd();
    void OnBackToMenu();

private:
    void OnOpen() override;
    void OnClose() override;
    CanvasRect& videoRewardOrigin() const override;
    void OnVideoRewardCounted() override { OnRewardedAdAnimationsFinished(); }

    void UpdateUI();
    void SetCollectLabelText();
    Routine CountDown();
    void OnRewardedAdAnimationsFinished();
    void OnInGameDarkenPressed();
    /// In a level, `respawn` lets the spawn go on if there are lives for it.
    void closePanelModal(bool respawn);

    Ref<Text> livesQuantity, livesTitle;
    Ref<SceneObject> menuButton;  ///< The way out in a level.
    Ref<SceneObject> buttonLater; ///< The way out in the menu.
    Ref<Button> buttonCollect;
    Ref<Text> quantityCollect, captionCollect;
    Ref<Button> buttonWatch;
    Ref<Text> quantityWatch;

    bool hideDarkScreen = true;
    std::string panelLocationForAnalyticsEvent = "Menu";
    RoutineHandle countdown;
};

} // namespace velk
