/*
 * Shows the offers as rows and pays out the one the player takes up. The daily reward has a fixed
 * row, redrawn frame by frame while it counts down; the other three rows share a column of slots,
 * filled in the order in which the economy lists the active offers. `OnNotification` starts a
 * collection, a share or a video, and the outcome comes back through a callback or an event that
 * refreshes or removes the row. `isBusy` keeps a second offer from being started meanwhile, and
 * laying out the list clears it.
 */
#include "ui/dialogs/dialog_notifications.h"

#include <fmt/core.h>

#include "ui/dialogs/button_notifications.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/dialogs/notices.h"
#include "ui/dialogs/notification_item.h"
#include "ui/widgets/sprite_manager.h"

namespace velk {
namespace {

constexpr float kRowFadeSeconds = 0.1f;
// The other rows close the gap once the row has gone.
constexpr float kSecondsBeforeSliding = 0.2f;
constexpr float kBlinkSeconds = 0.5f;
constexpr float kBlinkLowestAlpha = 0.2f;

bool IsDailyRewardReady() {
    return Economy::IsNotificationReadyAndAvailable(NotificationName::DailyReward);
}

// Hours, minutes and seconds: 3725 gives "01:02:05". Hours do not wrap into days, so 90000 gives
// "25:00:00".
std::string AsCountdown(int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

// The blink loops forever and can be caught at any alpha, so it has to be killed and the alpha set
// outright.
void StopBlinking(Text& label, float alpha) {
    Tween::KillAll(&label);
    label.setAlpha(alpha);
}

} // namespace

VELK_COMPONENT(DialogNotifications);

void DialogNotifications::Describe(Fields& fields) {
    RewardDialog::Describe(fields);
    fields.Add("notificationLives", notificationLives).Required();
    fields.Add("notificationFacebook", notificationFacebook).Required();
    fields.Add("notificationTwitter", notificationTwitter).Required();
    fields.Add("notificationRewardedAd", notificationRewardedAd).Required();
    fields.Add("textNoNotifications", textNoNotifications).Required();
    fields.Handler("OnNotification", this, &DialogNotifications::OnNotification);
    fields.Handler("OnNotificationClose", this, &DialogNotifications::OnNotificationClose);
}

void DialogNotifications::OnCreate() {
    RewardDialog::OnCreate();
    // The places the rows have in the scene become the slots, so they must be read before
    // `UpdateListCo` moves a row. The first is the top one, and the height at this moment is taken
    // to fit a single offer.
    for (const auto& row : {notificationFacebook, notificationTwitter, notificationRewardedAd})
        notificationsPositions.push_back(row->rectTransform().anchoredPosition());
    heightForOneOffer = rectTransform().size().y;
}

void DialogNotifications::OnOpen() {
    LogUIEvent("Menu", Ui().buttonNotifications->hasBadge ? "Notifications - Badge" : "Notifications - No Badge");
    Economy::RefreshActiveNotifications();
    // Called directly, because the dialog does not listen to the event until further down.
    OnActiveNotificationsChanged();
    Ui().buttonNotifications->RefreshBadge();

    RewardDialog::OnOpen();
    Economy::SharingFinishedEvent.Add(this, &DialogNotifications::OnSharingFinishedEvent);
    Economy::ActiveNotificationsChangedEvent.Add(this, &DialogNotifications::OnActiveNotificationsChanged);
    FireDialogEnabledEvent();
}

void DialogNotifications::OnClose() {
    RewardDialog::OnClose();
    Economy::SharingFinishedEvent.RemoveAll(this);
    Economy::ActiveNotificationsChangedEvent.RemoveAll(this);
}

void DialogNotifications::OnFrame() {
    if (!updateLivesTime) return;
    if (IsDailyRewardReady()) {
        Ui().buttonNotifications->RefreshBadge();
        // Cleared on the frame the reward falls due, and the row is then drawn once more as ready.
        // Going on would restart the blink on every frame, and the label would never get to fade.
        updateLivesTime = false;
    }
    UpdateNotificationLives();
}

void DialogNotifications::OnActiveNotificationsChanged() {
    UpdateControls();
    UpdateList(0);
}

void DialogNotifications::UpdateControls() {
    for (const auto& row : {notificationLives, notificationFacebook, notificationTwitter, notificationRewardedAd})
        row->UpdateQuantity();
    UpdateNotificationLives();
    if (IsDailyRewardReady()) return;
    // From here on `OnFrame` redraws the countdown until the reward is ready.
    updateLivesTime = true;
    Economy::ResetOSNotificationBadgeIcon();
}

void DialogNotifications::UpdateNotificationLives() {
    const bool ready = IsDailyRewardReady();
    NotificationItem& row = *notificationLives;
    row.buttonSelf->setInteractable(ready);
    if (const SpriteManager* sprites = SpriteManager::GetInstance())
        row.iconMain->setSprite(ready ? sprites->spriteGiftEnabled : sprites->spriteGiftDisabled);
    row.iconQuantity->setColor(ready ? kWhite : kGreyedOut);
    row.labelQuantity->setColor(ready ? kWhite : kGreyedOut);

    Text& description = *row.labelDescription;
    // Comes before either state is drawn: it keeps blinks from piling up over repeated calls, and
    // gives the countdown its full alpha back.
    StopBlinking(description, 1);
    if (!ready) return description.setText(AsCountdown(Economy::GetNotificationRemainingSeconds(row.notificationName)));
    description.setText("tap to collect");
    // Runs from 1 down to 0.2 in half a second and back again, so a whole blink takes one second.
    description.TweenColor(description.color().WithAlpha(kBlinkLowestAlpha), kBlinkSeconds)
        .Eased(Ease::InSine)
        .Looped(Tween::kForever, Tween::Loop::Yoyo);
}

// Null for a name without a row among these three, such as the daily reward, which lies outside
// the slots.
NotificationItem* DialogNotifications::RowOf(NotificationName name) const {
    for (const auto& row : {notificationFacebook, notificationTwitter, notificationRewardedAd})
        if (row->notificationName == name) return row;
    return nullptr;
}

void DialogNotifications::UpdateList(float delay) {
    if (isLive()) Run(UpdateListCo(delay));
}

Routine DialogNotifications::UpdateListCo(float delay) {
    // The wait of 0.2 seconds outlasts the 0.1 second fade of a removed row, which is then hidden
    // with the rest. The active offers are read after it, so changes made in the meantime are
    // taken in.
    if (delay > 0) co_await Seconds(delay);
    for (const auto& row : {notificationFacebook, notificationTwitter, notificationRewardedAd}) row->Hide();

    const std::vector<NotificationName>* active = Economy::GetActiveNotifications();
    // The list may be null, which counts as empty. The cap keeps `slot` within the three known
    // positions.
    const std::size_t count = active ? std::min(active->size(), notificationsPositions.size()) : 0;
    SetShown(count == 0, textNoNotifications);
    MakeRoomFor(count);
    for (std::size_t slot = 0; slot < count; ++slot) {
        NotificationItem* row = RowOf((*active)[slot]);
        if (!row) continue;
        row->Show();
        if (delay > 0)
            row->MoveToPosition(notificationsPositions[slot], 0);
        else
            row->rectTransform().setAnchoredPosition(notificationsPositions[slot]);
    }
    isBusy = false;
}

// Grows the dialog by the distance from the first slot to the last one in use. With slots at y
// -100, -180 and -260, three offers add 160 and one adds nothing. No offers count as one, which
// leaves room for the text and keeps the unsigned `offers - 1` from wrapping around.
void DialogNotifications::MakeRoomFor(std::size_t offers) {
    const Vec2 lastSlot = notificationsPositions[offers > 0 ? offers - 1 : 0];
    rectTransform().setHeight(heightForOneOffer + notificationsPositions.front().y - lastSlot.y);
}

void DialogNotifications::RemoveRow(NotificationItem& row) {
    row.FadeOut(false, kRowFadeSeconds);
    UpdateList(kSecondsBeforeSliding);
    Ui().buttonNotifications->RefreshBadge();
}

void DialogNotifications::OnNotification(SceneObject& button) {
    if (isBusy) return;
    Audio::PlaySoundButton();
    switch (button.GetAbove<NotificationItem>()->notificationName) {
        case NotificationName::DailyReward: return CollectDailyReward();
        case NotificationName::Facebook: return Share(SharePlatform::Facebook);
        case NotificationName::Twitter: return Share(SharePlatform::Twitter);
        case NotificationName::RewardedAd: return WatchVideo(Zemlorak::AdLocationName::Notifications);
        case NotificationName::None: return;
    }
}

void DialogNotifications::OnNotificationClose(SceneObject& button) {
    NotificationItem& row = *button.GetAbove<NotificationItem>();
    Audio::PlaySoundButton();
    // Must come before `RemoveRow`, whose delayed layout shows whatever the economy still lists as
    // active.
    Economy::DismissNotification(row.notificationName);
    RemoveRow(row);
}

void DialogNotifications::CollectDailyReward() {
    // Registered before the collection starts, so that it is in place when the counting ends.
    AfterCounting([this] { AfterRewardNotificationLives(); });
    notificationLives->buttonSelf->setInteractable(false);
    // Hidden while the reward is counted; `UpdateNotificationLives` brings the label back to full
    // alpha afterwards.
    StopBlinking(*notificationLives->labelDescription, 0);
    Collect(NotificationName::DailyReward, notificationLives->iconQuantity->rectTransform());
}

void DialogNotifications::AfterRewardNotificationLives() {
    UpdateNotificationLives();
    if (!IsDailyRewardReady()) updateLivesTime = true;
    Ui().buttonNotifications->RefreshBadge();
    Economy::ScheduleOSNotificationForDailyReward();
    isBusy = false;
}

CanvasRect& DialogNotifications::videoRewardOrigin() const {
    return notificationRewardedAd->iconQuantity->rectTransform();
}

void DialogNotifications::OnVideoRewardCounted() {
    RemoveRow(*notificationRewardedAd);
}

void DialogNotifications::Share(SharePlatform platform) {
    const bool facebook = platform == SharePlatform::Facebook;
    if (!(facebook ? Economy::isFacebookAvailable() : Economy::isTwitterAvailable())) {
        return dialogNotificationsError->Open(
            facebook ? "cannot post on facebook!" : "cannot post on twitter!",
            fmt::format("Please make sure you are connected\nto the internet and {} is\nconfigured on your device.",
                        NameOf(platform)));
    }
    ShowWaiting();
    isBusy = true;
    // The event reports success but not the platform, so it is noted here, before the call that
    // leads to the event.
    sharePlatform = platform;
    Economy::Share(platform, true, "");
}

void DialogNotifications::OnSharingFinishedEvent(bool success) {
    // Taking the platform also resets it, so a further success without a new share finds `Other`
    // and collects nothing.
    const SharePlatform platform = std::exchange(sharePlatform, SharePlatform::Other);
    if (!success) {
        isBusy = false;
        Ui().SyncDisplays(true);
    } else if (platform != SharePlatform::Other) {
        const Ref<NotificationItem> row =
            platform == SharePlatform::Facebook ? notificationFacebook : notificationTwitter;
        // The row goes once the reward has been counted; until then it is where the reward flies
        // from.
        AfterCounting([this, row] { RemoveRow(*row); });
        Collect(row->notificationName, row->iconQuantity->rectTransform());
    }
    HideWaiting();
}

} // namespace velk
