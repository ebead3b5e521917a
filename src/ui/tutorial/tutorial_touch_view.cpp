/*
 * Slides one element along a swipe and shapes its trail from the movement it really makes.
 * ShowSwipe places the element and starts a tween, whose callbacks fade the pictures in, turn and
 * stretch the trail on each update, and fade them out at the end.
 */
#include "ui/tutorial/tutorial_touch_view.h"

#include "platform/scene/fields.h"
#include "platform/scene/time.h"

namespace velk {

VELK_COMPONENT(TutorialTouchView);

namespace {

constexpr float kAppearSeconds = 0.05f;
constexpr float kTrailVanishSeconds = 0.1f;
constexpr float kHandVanishSeconds = 0.15f;
constexpr float kLeastMove = 1e-5f;
constexpr float kTopSpeed = 10000;
// The tail grows by one head's length for every 200 units a second.
constexpr float kStretchPerSpeed = 0.005f;

} // namespace

void TutorialTouchView::Describe(Fields& fields) {
    fields.Add("canvasRect", canvasRect).Required();
    fields.Add("trailHead", trailHead).Required();
    fields.Add("trailTail", trailTail).Required();
    fields.Add("hand", hand).Required();
}

void TutorialTouchView::OnEnable() {
    // Taken from the head, whose size is not changed here; the tail may still be stretched from an
    // earlier swipe.
    trailInitialSize = trailHead->rectTransform().size();
    for (Image* part : {trailHead, trailTail, hand}) part->CrossFadeAlpha(0, 0);
}

void TutorialTouchView::ShowSwipe(Vec2 startPos, Vec2 endPos, float duration, bool showHand) {
    // The old tween has to go first, or two would move the same element.
    tween.Kill();
    showingHand = showHand;
    const Vec2 canvasSize = canvasRect->size();
    rectTransform().setAnchoredPosition(startPos * canvasSize);
    // Read after the placing, so that the jump to the start does not count as movement in the
    // first Follow.
    prevPosition = object().localPosition();

    const auto place = [this] { return rectTransform().anchoredPosition(); };
    const auto move = [this](Vec2 to) { rectTransform().setAnchoredPosition(to); };
    tween = Tween::To(this, place, move, endPos * canvasSize, duration).Eased(Ease::InSine);
    tween.OnStart([this] { Appear(); }).OnUpdate([this] { Follow(); }).OnComplete([this] { Vanish(); });
}

void TutorialTouchView::Appear() {
    trailHead->CrossFadeAlpha(1, kAppearSeconds);
    trailTail->CrossFadeAlpha(1, kAppearSeconds);
    if (showingHand) hand->CrossFadeAlpha(1, kAppearSeconds);
    speed = angle = 0;
    SetTrail();
}

void TutorialTouchView::Follow() {
    const Vec3 move = object().localPosition() - std::exchange(prevPosition, object().localPosition());
    // The angle between two vectors has no side, so the sign comes from x: up and left at 45
    // degrees gives -45. A frame without movement keeps the last angle.
    if (Length(move) >= kLeastMove) angle = Angle(kUp, move) * Sign(move.x);
    speed = Time::Delta() > 0 ? std::min(Length(move) / Time::Delta(), kTopSpeed) : 0;
    SetTrail();
}

void TutorialTouchView::Vanish() {
    trailHead->CrossFadeAlpha(0, kTrailVanishSeconds);
    trailTail->CrossFadeAlpha(0, kTrailVanishSeconds);
    hand->CrossFadeAlpha(0, kHandVanishSeconds);
}

void TutorialTouchView::SetTrail() {
    // Negated because `angle` grows clockwise, while a turn about z grows anticlockwise.
    trailHead->object().setLocalEuler({0, 0, -angle});
    // Only the length changes: a speed of 400 makes the tail 3 times the head's length, and the
    // top speed 51 times.
    trailTail->rectTransform().setSize(trailInitialSize * Vec2(1, 1 + speed * kStretchPerSpeed));
}

} // namespace velk
