/*
 * Works out where rectangles lie from their anchor, pivot, size and stretch, and keeps the
 * objects' positions in step. Place writes a position from the anchored one, and OnMoved goes the
 * other way when something else moved the object. Sizes are worked out on demand up the chain of
 * parents, so a change of size or pivot has to place again all that lies below.
 */
#include "platform/canvas/canvas_rect.h"

#include <glm/common.hpp>

#include "platform/scene/fields.h"

namespace velk {

VELK_COMPONENT(CanvasRect);

void CanvasRect::Describe(Fields& fields) {
    fields.Add("at", at);
    fields.Add("size", size_);
    fields.Add("anchor", anchor).Between(0, 1);
    fields.Add("pivot", pivot_);
    fields.Add("stretch", stretch);
}

void CanvasRect::OnCreate() {
    // A rectangle above may have placed this one already through PlaceAllBelow.
    if (placed) return;
    Place();
    PlaceAllBelow();
}

void CanvasRect::OnMoved() {
    // Place notes the position and parent it sets, so its own move is told apart from one made
    // elsewhere and leaves the anchored position alone.
    if (!placed || (Vec2(object().localPosition()) == placedAt && placedIn == object().parent())) return;
    placedAt = object().localPosition();
    placedIn = object().parent();
    at = placedAt - AnchorPoint();
}

void CanvasRect::setAnchoredPosition(Vec2 position) {
    at = position;
    Place();
}

void CanvasRect::setSize(Vec2 size) {
    if (std::exchange(size_, size) != size) PlaceAllBelow();
}

void CanvasRect::setPivot(Vec2 pivot) {
    pivot_ = pivot;
    PlaceAllBelow();
}

Rect CanvasRect::area() const {
    // With a parent 400 wide, a size of -20 stretched along x gives a width of 380, which a pivot
    // of 0.5 lays from -190 to 190.
    const Vec2 whole = stretch == Stretch::none ? size_ : size_ + ParentArea().size * stretchShares();
    return {-whole * pivot_, whole};
}

std::array<Vec3, 4> CanvasRect::WorldCorners() const {
    const Rect own = area();
    const auto corner = [&](float x, float y) { return object().PointToWorld({own.min + own.size * Vec2(x, y), 0}); };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Rect CanvasRect::WorldArea() const {
    const auto corners = WorldCorners();
    Vec2 low = corners[0], high = low;
    for (const Vec2 corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return {low, high - low};
}

bool CanvasRect::Contains(Vec2 worldPoint) const {
    const Vec3 scale = object().worldScale();
    // A scale of zero has no way back to local space, so such a rectangle contains no point.
    return scale.x != 0 && scale.y != 0 && area().Contains(object().PointToLocal({worldPoint, 0}));
}

Vec2 CanvasRect::stretchShares() const {
    return {stretch == Stretch::x || stretch == Stretch::both, stretch == Stretch::y || stretch == Stretch::both};
}

Rect CanvasRect::ParentArea() const {
    const CanvasRect* parent = object().parent() ? object().parent()->Get<CanvasRect>() : nullptr;
    return parent ? parent->area() : Rect{};
}

Vec2 CanvasRect::AnchorPoint() const {
    const Rect parent = ParentArea();
    // Along a stretched axis the pivot takes the anchor's place, so that an anchored position of 0
    // lays the rectangle evenly over its parent.
    return parent.min + parent.size * glm::mix(anchor, pivot_, stretchShares());
}

void CanvasRect::Place() {
    placed = true;
    placedAt = AnchorPoint() + at;
    placedIn = object().parent();
    object().setLocalPosition({placedAt, 0});
}

void CanvasRect::PlaceAllBelow() {
    // The order does not matter, as an anchor point depends on the parent's size and pivot, not on
    // its position.
    for (CanvasRect* below : object().GetAllBelow<CanvasRect>(true))
        if (below != this) below->Place();
}

CanvasRect& CanvasElement::rectTransform() const {
    if (!rect) rect = object().GetOrAdd<CanvasRect>();
    return *rect;
}

} // namespace velk
