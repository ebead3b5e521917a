#pragma once

#include "platform/canvas/image.h"

namespace velk {

/// A hand and its trail, which glide along a recorded flick. It is anchored at the canvas's lower left corner.
class TutorialTouchView : public CanvasElement {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { tween.Kill(); }

    /// Cuts the swipe before it off. Positions are shares of the canvas's width and height.
    void ShowSwipe(Vec2 startPos, Vec2 endPos, float duration, bool showHand);

    Ref<CanvasRect> canvasRect;
    Ref<Image> trailHead, trailTail, hand;
    float speed = 0; ///< In canvas units a second.
    float angle = 0; ///< In degrees from straight up, negative to the left.

private:
    void Appear();
    void Follow();
    void Vanish();
    void SetTrail();

    Vec2 trailInitialSize;
    Tween tween;
    Vec3 prevPosition;
    bool showingHand = true;
};

} // namespace velk
