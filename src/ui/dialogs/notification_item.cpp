/*
 * Runs one offer row: it writes the reward that the economy holds for the row's offer and slides
 * the row to a new place in the list. A new move replaces the one in progress.
 */
#include "ui/dialogs/notification_item.h"

#include "platform/core/log.h"
#include "ui/dialogs/dialog_notifications.h"
#include "ui/dialogs/dialog_support.h"

namespace velk {

VELK_COMPONENT(NotificationItem);

void NotificationItem::Describe(Fields& fields) {
    GenericDialog::Describe(fields);
    fields.Add("dialogNotifications", dialogNotifications).Required();
    fields.Add("notificationName", notificationName).Required();
    fields.Add("buttonSelf", buttonSelf).Required();
    fields.Add("iconMain", iconMain).Required();
    fields.Add("labelTitle", labelTitle).Required();
    fields.Add("labelDescription", labelDescription).Required();
    fields.Add("iconQuantity", iconQuantity).Required();
    fields.Add("labelQuantity", labelQuantity).Required();
}

void NotificationItem::UpdateQuantity() {
    labelQuantity->setText(AsGain(Economy::GetNotificationReward(notificationName)));
}

void NotificationItem::MoveToPosition(Vec2 position, float delay) {
    constexpr float kSamePlace = 1e-5f;
    constexpr float kMoveSeconds = 0.2f;
    // Stopped before the position is compared, since a slide still running would carry the row
    // away from a place it already seems to have reached.
    tweenMove.Kill();
    // Compared with a small tolerance, because positions are floats and may differ by a rounding
    // error.
    if (glm::distance(rectTransform().anchoredPosition(), position) < kSamePlace)
        return Log::Info("move not needed {}", object().name());
    tweenMove = Slide(rectTransform(), position, kMoveSeconds).Eased(Ease::OutSine).Delayed(delay);
}

} // namespace velk
