/*
 * Lets the player collect the daily reward or watch a video for more lives, and closes itself once
 * either has been counted. Opening adapts the dialog to the level or the menu, fills in the labels
 * and starts a routine that keeps the collect button up to date; closing stops it. While `isBusy`
 * is set the buttons do nothing. The ways out meet in `closePanelModal`, which decides whether a
 * held-back spawn goes on.
 */
#include "ui/dialogs/dialog_no_lives.h"

#include "ui/dialogs/button_notifications.h"
#include "ui/dialogs/dialog_support.h"

namespace velk {
namespace {

// Long enough for the lives to fly and be counted.
constexpr float kDailyRewardSeconds = 2;

} // namespace

VELK_COMPONENT(DialogNoLives);

void DialogNoLives::Describe(Fields& fields) {
    RewardDialog::Describe(fields);
    fields.Add("livesQuantity", livesQuantity).Required();
    fields.Add("livesTitle", livesTitle).Required();
    fields.Add("menuButton", menuButton).Required();
    fields.Add("buttonLater", buttonLater).Required();
    fields.Add("buttonCollect", buttonCollect).Required();
    fields.Add("quantityCollect", quantityCollect).Required();
    fields.Add("captionCollect", captionCollect).Required();
    fields.Add("buttonWatch", buttonWatch).Required();
    fields.Add("quantityWatch", quantityWatch).Required();
    fields.Handler("OnReward", this, &DialogNoLives::OnReward);
    fields.Handler("OnWatchAd", this, &DialogNoLives::OnWatchAd);
    fields.Handler("OnBackToMenu", this, &DialogNoLives::OnBackToMenu);
}

void DialogNoLives::OnOpen() {
    const bool inLevel = IsInLevel();
    menuButton->setActive(inLevel);
    buttonLater->setActive(!inLevel);
    if (inLevel) Ui().ShowInGameDarken([this] { OnInGameDarkenPressed(); }, kHalfDark);
    panelLocationForAnalyticsEvent = inLevel ? "Game" : "Menu";
    // Remembered for `OnClose`, which has to take the layer down if this opening put it up. By
    // then the level may have been left, so asking `IsInLevel` again would not do.
    hideDarkScreen = inLevel;

    UpdateUI();
    LogUIEvent("Game", "Zero Lives");
    FireDialogEnabledEvent();
    RewardDialog::OnOpen();
    countdown = Run(CountDown());
}

void DialogNoLives::OnClose() {
    countdown.Stop();
    if (hideDarkScreen) Ui().HideInGameDarken();
    RewardDialog::OnClose();
}

CanvasRect& DialogNoLives::videoRewardOrigin() const {
    return quantityWatch->rectTransform();
}

void DialogNoLives::UpdateUI() {
    livesQuantity->setText(std::to_string(Economy::lives()));
    livesTitle->setText(Economy::lives() == 1 ? " SPHERE LEFT!" : " SPHERES LEFT!");
    buttonWatch->setInteractable(Economy::isRewardedAdAvailable(Zemlorak::AdLocationName::LowLives));
    quantityWatch->setText(std::to_string(Economy::GetNotificationReward(NotificationName::RewardedAd)));
    quantityCollect->setText(std::to_string(Economy::GetNotificationReward(NotificationName::DailyReward)));
    SetCollectLabelText();
}

void DialogNoLives::SetCollectLabelText() {
    const bool ready = Economy::IsNotificationReadyAndAvailable(NotificationName::DailyReward);
    buttonCollect->setInteractable(ready);
    captionCollect->setText(ready ? "COLLECT" : Economy::TimeUntilActive(NotificationName::DailyReward));
}

// Has no end of its own, so `OnClose` must stop it. On the first tick after the reward falls due,
// the caption turns from the remaining time to "COLLECT" and the button comes on.
Routine DialogNoLives::CountDown() {
    for (;;) {
        co_await RealSeconds(1);
        SetCollectLabelText();
    }
}

void DialogNoLives::OnReward() {
    if (isBusy) return;
    Audio::PlaySoundButton();
    LogUIEvent(panelLocationForAnalyticsEvent, "Zero Lives - Daily Rewards");
    Collect(NotificationName::DailyReward, quantityCollect->rectTransform());
    isBusy = true;
    Tween::After(this, kDailyRewardSeconds, [this] {
        UpdateUI();
        // Must be cleared before closing: in a level `closePanelModal` returns at once while it is
        // set, and the dialog would stay open.
        isBusy = false;
        closePanelModal(true);
    }).Unscaled();
}

void DialogNoLives::OnWatchAd() {
    if (isBusy) return;
    Audio::PlaySoundButton();
    LogUIEvent(panelLocationForAnalyticsEvent, "Zero Lives - Rewarded Ad");
    WatchVideo(Zemlorak::AdLocationName::LowLives);
}

void DialogNoLives::OnRewardedAdAnimationsFinished() {
    UpdateUI();
    Ui().buttonNotifications->RefreshBadge();
    isBusy = false;
    closePanelModal(true);
}

void DialogNoLives::OnBackToMenu() {
    if (isBusy) return;
    Audio::PlaySoundButton();
    Ui().ExitLevel(0, nullptr);
    closePanelModal(false);
}

void DialogNoLives::OnInGameDarkenPressed() {
    if (IsInLevel() && Economy::lives() > 0 && !isClosing()) closePanelModal(false);
}

// In the menu the dialog closes through the modal stack, whatever `respawn` and `isBusy` say. In a
// level it fades out by itself, and with no lives left it does so without finishing the spawn,
// even if `respawn` is true.
void DialogNoLives::closePanelModal(bool respawn) {
    if (IsInMenu()) return Ui().CloseModalDialog(true);
    if (isBusy) return;
    if (respawn && Economy::lives() > 0) Ui().FinishRespawn();
    FadeOut(true, kCloseSeconds);
}

} // namespace velk
