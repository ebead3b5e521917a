/*
 * Declares an offer's row, whose visible parts are open to other classes while its slide stays
 * private.
 */
#pragma once

#include "economy/notification.h"
#include "ui/generic_dialog.h"

namespace velk {

class Button;
class DialogNotifications;
class Image;
class Text;

/// The row of one offer in the offers dialog.
class NotificationItem : public GenericDialog {
public:
    void Describe(Fields& fields) override;

    void UpdateQuantity();
    void MoveToPosition(Vec2 position, float delay);

    Ref<DialogNotifications> dialogNotifications;
    // Selects the offer whose reward UpdateQuantity shows, so it must be set before that call.
    NotificationName notificationName = NotificationName::None;
    Ref<Button> buttonSelf;
    Ref<Image> iconMain, iconQuantity;
    Ref<Text> labelTitle, labelDescription, labelQuantity;

private:
    // Kept so that the next move can stop this one.
    Tween tweenMove;
};

} // namespace velk
