#pragma once

#include <optional>

#include "platform/canvas/canvas_rect.h"
#include "platform/core/event.h"

namespace velk {

/// A window onto wider content, which is dragged sideways, coasts, and springs back from beyond its ends.
/// A drag that starts on a button below it scrolls and does not click.
class ScrollView : public CanvasElement {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;
    void OnDisable() override;

    /// 0 with the content's left edge at the view's, 1 with its right edge at the view's.
    float normalizedPosition() const;
    /// Also stops it.
    void setNormalizedPosition(float position);

    // For the pointer, whose places are in the world.
    /// Whether it is coasting so fast that a finger on it means to stop it, and not to press a button.
    bool isRushing() const;
    void Stop();
    void BeginDrag(Vec2 pointer);
    void Drag(Vec2 pointer);
    void EndDrag();
    /// Positive notches move on to the right.
    void Turn(float notches);

    Ref<CanvasRect> content; ///< A child.
    Event<> dragBegan, dragEnded;

private:
    struct Grip {
        float pointer, offset; ///< As they were when the drag began.
        float lastOffset;      ///< In the frame before.
    };

    /// How far the content has moved left from its start, and how far it can.
    float offset() const;
    void setOffset(float offset);
    float range() const;
    float Overshoot(float offset) const;
    float PointerX(Vec2 pointer) const;
    void Coast(float seconds);

    std::optional<Grip> grip;
    float velocity = 0; ///< Of the offset, in units a second.
};

} // namespace velk
