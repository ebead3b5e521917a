#pragma once

#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/scroll_view.h"

namespace velk {

/// What a finger would touch at a point of the screen. Of the buttons and scroll views at and above the frontmost thing
/// there, the nearest of each kind.
struct PointerTarget {
    static PointerTarget At(Vec2 screenPoint);

    Ref<Canvas> canvas; ///< Empty when there is nothing.
    Ref<Button> button;
    Ref<ScrollView> scrollView;
};

/// The switch of all interface input: the canvases hear of fingers and the mouse only while one of these is live.
class PointerEvents : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    static bool areOn();
};

} // namespace velk
