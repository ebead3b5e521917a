/*
 * Scrolls a view to one of its content's children, at once or by a glide, and turns the content's
 * movement into static events. After each frame a pending glide takes its step, then the content's
 * position is compared with the last recorded one to tell moving from resting. ScrollLayer listens
 * for the moves and copies the content's size and place.
 */
#include "ui/map/scroll_rect_controller.h"

#include "platform/canvas/image.h"
#include "platform/scene/fields.h"
#include "platform/scene/time.h"

namespace velk {

VELK_COMPONENT(ScrollRectController);
VELK_COMPONENT(ScrollLayer);

namespace {

constexpr float kGlideRate = 6;
constexpr float kNearEnough = 0.01f;
constexpr float kLeastMove = 1e-5f;
constexpr int kLowerLeft = 0, kUpperRight = 2;

} // namespace

void ScrollRectController::OnCreate() {
    scrollRect = object().Get<ScrollView>();
    scrollRect->dragBegan.Add(this, &ScrollRectController::OnBeginDrag);
    scrollRect->dragEnded.Add(this, &ScrollRectController::OnEndDrag);
    if (auto* image = object().Get<Image>()) image->setColor(kClear);
}

void ScrollRectController::OnFirstFrame() {
    if (auto* image = scrollRect->content->object().Get<Image>()) image->Destroy();
}

void ScrollRectController::OnAfterFrame() {
    if (scrollTargetPosition) GlideToTarget();

    const Vec3 position = scrollRect->content->object().position();
    isScrolling = Distance(position, contentPosition) >= kLeastMove;
    if (isScrolling) {
        wasScrolling = true;
        // Recorded only on a move that counts, so a very slow drift adds up until it reaches the
        // threshold.
        contentPosition = position;
        FireScrollMovedEvent();
    } else if (!isDrag && std::exchange(wasScrolling, false)) {
        // While a finger holds the content, the test stops at `isDrag` and `wasScrolling` stays
        // set, so the arrival is reported after the release.
        FireScrollArrivedEvent();
    }
}

void ScrollRectController::GlideToTarget() {
    // Covers a share of what is left, so the glide slows down: at 0.02 s a frame, 0 to 1 goes
    // 0.12, then about 0.23.
    const float next = Lerp(scrollRect->normalizedPosition(), *scrollTargetPosition, kGlideRate * Time::Delta());
    ScrollHorizontalTo(next);
    if (std::abs(next - *scrollTargetPosition) < kNearEnough) scrollTargetPosition.reset();
}

float ScrollRectController::GetScrollPositionForChild(const CanvasRect& childRect, bool closestVisible) const {
    const CanvasRect& content = *scrollRect->content;
    const float scale = content.object().localScale().x;
    const float view = rectTransform().area().size.x;
    const float center = scale * (childRect.object().localPosition().x + childRect.area().center().x);
    // With scale 1, a view of 1000, content of 3000 and a child 400 wide centred at 1500, centring
    // gives 1000 / 2000 = 0.5, and `closestVisible` gives 700 / 2000 = 0.35.
    const float offset = closestVisible ? center + scale * childRect.area().size.x / 2 - view : center - view / 2;
    const float position = offset / (scale * content.area().size.x - view);
    // Content just as wide as the view makes the divisor 0: 0 / 0 becomes 0 here, and an infinity
    // is clamped.
    return std::isnan(position) ? 0 : Clamp01(position);
}

void ScrollRectController::ScrollHorizontalToChild(const CanvasRect& childRect, bool closestVisible) {
    ScrollHorizontalTo(GetScrollPositionForChild(childRect, closestVisible));
}

void ScrollRectController::ScrollHorizontalLerpToChild(const CanvasRect& childRect, bool closestVisible) {
    scrollTargetPosition = GetScrollPositionForChild(childRect, closestVisible);
}

bool ScrollRectController::IsItemVisible(const CanvasRect& item) {
    const auto& view = GetCorners(false);
    const auto corners = item.WorldCorners();
    return corners[kLowerLeft].x <= view[kUpperRight].x && corners[kUpperRight].x >= view[kLowerLeft].x;
}

const std::array<Vec3, 4>& ScrollRectController::GetCorners(bool recalculate) {
    if (!worldCorners || recalculate) worldCorners = rectTransform().WorldCorners();
    return *worldCorners;
}

void ScrollRectController::OnEndDrag() {
    isDrag = false;
    FireScrollDragEndEvent();
}

void ScrollLayer::Describe(Fields& fields) {
    fields.Add("scrollContent", scrollContent).Required();
}

void ScrollLayer::OnFirstFrame() {
    ScrollRectController::ScrollMovedEvent.Add(this, &ScrollLayer::FollowContent);
}

void ScrollLayer::FollowContent() {
    rectTransform().setSize(scrollContent->size());
    object().setLocalPosition(scrollContent->object().localPosition());
}

} // namespace velk
