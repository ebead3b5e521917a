#pragma once

#include <array>

#include "platform/core/enum_names.h"
#include "platform/core/geometry.h"
#include "platform/scene/scene_object.h"

namespace velk {

/// The rectangle of an object on a canvas, in canvas units with y up. The object's position is where its pivot lies,
/// and moving the object or giving it another parent is as good as setting `anchoredPosition`.
class CanvasRect : public Component {
public:
    /// The axes along which it spans its parent.
    enum class Stretch { none, x, y, both };

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnMoved() override;

    /// From the anchor, a point of the parent's rectangle, to the pivot.
    Vec2 anchoredPosition() const { return at; }
    void setAnchoredPosition(Vec2 position);
    /// Along an axis that stretches, this is added to the parent's size.
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    void setWidth(float width) { setSize({width, size_.y}); }
    void setHeight(float height) { setSize({size_.x, height}); }
    /// A share of the size from the lower left. Changing it shifts the rectangle and all below it; the object stays.
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot);

    /// The rectangle around the object's own origin.
    Rect area() const;
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The upright rectangle around those corners.
    Rect WorldArea() const;
    bool Contains(Vec2 worldPoint) const;

private:
    Vec2 stretchShares() const;
    /// A parent without a rectangle counts as a point.
    Rect ParentArea() const;
    Vec2 AnchorPoint() const;
    void Place();
    void PlaceAllBelow();

    Vec2 at;
    Vec2 size_;
    Vec2 anchor{0.5f};
    Vec2 pivot_{0.5f};
    Stretch stretch = Stretch::none;

    /// Until the first placing, `at` holds and the object's position means nothing.
    bool placed = false;
    Vec2 placedAt;
    Ref<SceneObject> placedIn;
};
VELK_ENUM(CanvasRect::Stretch, none, x, y, both)

/// A component that works with its object's rectangle.
class CanvasElement : public Component {
public:
    /// An object that has none gets one of no size.
    CanvasRect& rectTransform() const;

private:
    mutable Ref<CanvasRect> rect;
};

} // namespace velk
