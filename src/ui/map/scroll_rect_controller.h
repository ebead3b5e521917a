#pragma once

#include <optional>

#include "platform/canvas/scroll_view.h"

namespace velk {

/// Stands on the map's scroll view: it scrolls to a block, tells what is in view, and reports the content's moves.
class ScrollRectController : public CanvasElement {
public:
    /// In every frame in which the content moved.
    static inline Event<> ScrollMovedEvent;
    /// Once, when it has come to rest and no finger holds it.
    static inline Event<> ScrollArrivedEvent;
    static inline Event<> ScrollDragEndEvent;
    static void FireScrollMovedEvent() { ScrollMovedEvent.Raise(); }
    static void FireScrollArrivedEvent() { ScrollArrivedEvent.Raise(); }
    static void FireScrollDragEndEvent() { ScrollDragEndEvent.Raise(); }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnAfterFrame() override;

    /// The normalised position that centres a child of the content, or with `closestVisible` puts its right edge on
    /// the view's.
    float GetScrollPositionForChild(const CanvasRect& childRect, bool closestVisible) const;
    void ScrollHorizontalToChild(const CanvasRect& childRect, bool closestVisible);
    /// The same, smoothly.
    void ScrollHorizontalLerpToChild(const CanvasRect& childRect, bool closestVisible);
    void ScrollHorizontalTo(float to) { scrollRect->setNormalizedPosition(to); }

    /// Judged by left and right alone; touching counts.
    bool IsItemVisible(const CanvasRect& item);
    /// The view's corners in the world, as they were when first asked for.
    const std::array<Vec3, 4>& GetCorners(bool recalculate);

    void OnBeginDrag() { isDrag = true; }
    void OnEndDrag();

    Ref<ScrollView> scrollRect;
    bool isScrolling = false;

private:
    void GlideToTarget();

    std::optional<std::array<Vec3, 4>> worldCorners;
    std::optional<float> scrollTargetPosition;
    Vec3 contentPosition; ///< In the world, when it last moved.
    bool wasScrolling = false, isDrag = false;
};

/// Keeps one of the map's drawing layers over the scroll content.
class ScrollLayer : public CanvasElement {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    Ref<CanvasRect> scrollContent;

private:
    void FollowContent();
};

} // namespace velk
