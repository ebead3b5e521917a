#pragma once

#include <vector>

#include "services/social_manager.h"
#include "ui/dialogs/reward_dialog.h"

namespace velk {

class NotificationItem;
class Text;

/// The offers: the daily reward, ready or counting down, and below it a row for each offer that is active.
class DialogNotifications : public RewardDialog {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

    /// Takes up, or dismisses, the offer of the row that `button` is in.
    void OnNotification(SceneObject& button);
    void OnNotificationClose(SceneObject& button);

    void UpdateControls();
    /// Without a delay the rows jump to their places; with one they slide. That also ends the busy state.
    void UpdateList(float delay);

private:
    using SharePlatform = SocialManager::SharePlatform;

    void OnOpen() override;
    void OnClose() override;
    CanvasRect& videoRewardOrigin() const override;
    void OnVideoRewardCounted() override;

    NotificationItem* RowOf(NotificationName name) const;
    Routine UpdateListCo(float delay);
    void MakeRoomFor(std::size_t offers);
    void RemoveRow(NotificationItem& row);
    void OnActiveNotificationsChanged();

    void UpdateNotificationLives();
    void CollectDailyReward();
    void AfterRewardNotificationLives();

    void Share(SharePlatform platform);
    void OnSharingFinishedEvent(bool success);

    Ref<NotificationItem> notificationLives; ///< The daily reward.
    Ref<NotificationItem> notificationFacebook, notificationTwitter, notificationRewardedAd;
    Ref<Text> textNoNotifications;

    bool updateLivesTime = false; ///< The daily reward is counting down.
    std::vector<Vec2> notificationsPositions;
    float heightForOneOffer = 0;
    SharePlatform sharePlatform = SharePlatform::Other;
};

} // namespace velk
