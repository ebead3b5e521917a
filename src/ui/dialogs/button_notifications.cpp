/*
 * Slides a button in and out of the screen and keeps its badge in step with the number of active
 * notifications. Changes are followed only while isActive is set, and a short delay gathers
 * several of them into one redraw.
 */
#include "ui/dialogs/button_notifications.h"

#include "platform/render/texture.h"
#include "ui/dialogs/dialog_support.h"

namespace velk {
namespace {

constexpr float kSlideInSeconds = 0.3f;
constexpr float kSlideOutSeconds = 0.1f;
constexpr Vec2 kWayOffScreen{-250, 0};
constexpr float kBadgeDelayAfterChange = 0.3f;
constexpr float kBadgeDelayAfterSlide = 0.1f;

} // namespace

VELK_COMPONENT(ButtonNotifications);

void ButtonNotifications::Describe(Fields& fields) {
    GenericDialog::Describe(fields);
    fields.Add("imageSelf", imageSelf).Required();
    fields.Add("button", button).Required();
    fields.Add("badgeLabel", badgeLabel).Required();
    fields.Add("spriteBadgeOff", spriteBadgeOff).Required();
    fields.Add("spriteBadgeOn", spriteBadgeOn).Required();
}

void ButtonNotifications::OnFirstFrame() {
    GenericDialog::OnFirstFrame();
    Economy::ActiveNotificationsChangedEvent.Add(this, &ButtonNotifications::OnActiveNotificationsChanged);
    // This is the resting place for both slides, so it has to be read before the first of them
    // moves the button.
    buttonInAnchorPos = rectTransform().anchoredPosition();
}

void ButtonNotifications::OnActiveNotificationsChanged() {
    // A change during a pending refresh needs no second one, because the count is read when the
    // delay ends.
    if (isActive && !badgeRefreshing) RefreshBadge(kBadgeDelayAfterChange);
}

void ButtonNotifications::RefreshBadge() {
    const int count = Economy::GetActiveNotificationsCount();
    hasBadge = count != 0;
    DrawBadge(count);
    badgeRefreshing = false;
}

void ButtonNotifications::RefreshBadge(float delay) {
    badgeRefreshing = true;
    Run(RefreshBadgeLater(delay));
}

Routine ButtonNotifications::RefreshBadgeLater(float delay) {
    co_await Seconds(delay);
    RefreshBadge();
}

// Leaves hasBadge alone, so HideBadge clears the picture without changing what the last refresh
// found.
void ButtonNotifications::DrawBadge(int count) {
    imageSelf->setSprite(count != 0 ? spriteBadgeOn : spriteBadgeOff);
    badgeLabel->setText(std::to_string(count));
    SetShown(count != 0, badgeLabel);
}

void ButtonNotifications::SlideIn() {
    tweenMove.Kill();
    tweenMove = Slide(rectTransform(), buttonInAnchorPos, kSlideInSeconds).Eased(Ease::OutQuad).OnComplete([this] {
        isActive = true;
        // Changes were ignored while the button was away, so the badge is brought up to date on
        // arrival.
        RefreshBadge(kBadgeDelayAfterSlide);
    });
}

void ButtonNotifications::SlideOut() {
    tweenMove.Kill();
    // Cleared before the slide begins, so a change during it starts no refresh.
    isActive = false;
    // A resting place of (100, 40) gives a goal of (-150, 40).
    tweenMove = Slide(rectTransform(), buttonInAnchorPos + kWayOffScreen, kSlideOutSeconds).Eased(Ease::InQuad);
}

} // namespace velk
