#include "platform/canvas/scroll_view.h"

#include "platform/scene/fields.h"
#include "platform/scene/time.h"

namespace velk {

VELK_COMPONENT(ScrollView);

namespace {

// Rates are per second: a speed or a distance shrinks by the factor e in 1 / rate seconds.
constexpr float kCoastRate = 2.5f;
constexpr float kSpringRate = 14;
// The speed of a throw is averaged over about the last 50 ms of the drag.
constexpr float kThrowRate = 20;
constexpr float kRestSpeed = 12;
constexpr float kRestDistance = 0.25f;
constexpr float kRushSpeed = 700;
constexpr float kNotchDistance = 440;
// Beyond an end the content follows the finger by this share at first, and ever less after that.
constexpr float kGive = 0.55f;

} // namespace

void ScrollView::Describe(Fields& fields) {
    fields.Add("content", content).Required();
}

void ScrollView::OnFrame() {
    const float seconds = Time::RealDelta();
    if (seconds <= 0) return;
    if (!grip) return Coast(seconds);
    const float moved = offset() - std::exchange(grip->lastOffset, offset());
    velocity = Lerp(velocity, moved / seconds, 1 - std::exp(-kThrowRate * seconds));
}

void ScrollView::OnDisable() {
    EndDrag();
    Stop();
}

void ScrollView::Coast(float seconds) {
    const float now = offset(), overshoot = Overshoot(now);
    if (std::abs(velocity) < kRestSpeed && std::abs(overshoot) < kRestDistance) {
        Stop();
    } else if (overshoot == 0) {
        const float kept = std::exp(-kCoastRate * seconds);
        setOffset(now + velocity * (1 - kept) / kCoastRate);
        velocity *= kept;
    } else {
        // The exact course of a critically damped spring, which is the same at any frame rate.
        const float kept = std::exp(-kSpringRate * seconds);
        const float push = (velocity + kSpringRate * overshoot) * seconds;
        setOffset(now - overshoot + (overshoot + push) * kept);
        velocity = (velocity - kSpringRate * push) * kept;
    }
}

float ScrollView::normalizedPosition() const {
    return range() > 0 ? offset() / range() : 0;
}

void ScrollView::setNormalizedPosition(float position) {
    Stop();
    setOffset(position * range());
}

bool ScrollView::isRushing() const {
    return std::abs(velocity) > kRushSpeed;
}

void ScrollView::Stop() {
    velocity = 0;
}

void ScrollView::BeginDrag(Vec2 pointer) {
    grip = {PointerX(pointer), offset(), offset()};
    dragBegan.Raise();
}

void ScrollView::Drag(Vec2 pointer) {
    if (!grip) return;
    const float wanted = grip->offset + grip->pointer - PointerX(pointer);
    const float beyond = Overshoot(wanted) - Overshoot(grip->offset);
    const float given = beyond * kGive / (1 + std::abs(beyond) * kGive / rectTransform().area().size.x);
    setOffset(wanted - beyond + given);
}

void ScrollView::EndDrag() {
    if (std::exchange(grip, std::nullopt)) dragEnded.Raise();
}

void ScrollView::Turn(float notches) {
    if (!grip) velocity += notches * kNotchDistance * kCoastRate;
}

float ScrollView::offset() const {
    const SceneObject& moved = content->object();
    return rectTransform().area().min.x - moved.localPosition().x - content->area().min.x * moved.localScale().x;
}

void ScrollView::setOffset(float to) {
    content->setAnchoredPosition(content->anchoredPosition() + Vec2(offset() - to, 0));
}

float ScrollView::range() const {
    return std::max(content->area().size.x * content->object().localScale().x - rectTransform().area().size.x, 0.f);
}

float ScrollView::Overshoot(float offset) const {
    return offset - Clamp(offset, 0, range());
}

float ScrollView::PointerX(Vec2 pointer) const {
    return object().PointToLocal({pointer, 0}).x;
}

} // namespace velk
