#pragma once

#include "platform/canvas/image.h"
#include "ui/generic_dialog.h"

namespace velk {

class Button;
class Text;

/// The button that opens the offers, with a badge for the number that are ready. It leaves the screen during a level.
class ButtonNotifications : public GenericDialog {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void RefreshBadge();
    /// After that much game time.
    void RefreshBadge(float delay);
    void HideBadge() { DrawBadge(0); }
    void SlideIn();
    void SlideOut();

    Ref<Button> button;
    bool hasBadge = false;

private:
    void OnActiveNotificationsChanged();
    Routine RefreshBadgeLater(float delay);
    void DrawBadge(int count);

    Ref<Image> imageSelf;
    Ref<Text> badgeLabel;
    Sprite spriteBadgeOff, spriteBadgeOn;

    Vec2 buttonInAnchorPos;
    bool isActive = false; ///< It has slid in, and its badge follows the offers.
    bool badgeRefreshing = false;
    Tween tweenMove;
};

} // namespace velk
