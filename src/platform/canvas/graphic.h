#pragma once

#include "platform/canvas/canvas_rect.h"
#include "platform/core/color.h"
#include "platform/scene/tween.h"

namespace velk {

class CanvasPainter;

/// Something that a canvas draws in a rectangle, for as long as it is enabled.
class Graphic : public CanvasElement {
public:
    void Describe(Fields& fields) override;

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    void setAlpha(float alpha) { color_.a = alpha; }
    /// A tween of the colour, on real time. It belongs to the graphic, so Tween::KillAll(graphic) ends it.
    Tween TweenColor(Color to, float seconds);

    /// A second colour, by which the first is multiplied.
    Color tint() const { return tint_; }
    /// Takes the tint to a colour at an even pace, on real time; at once for no time. It ends the cross-fade before.
    void CrossFade(Color to, float seconds);
    void CrossFadeAlpha(float to, float seconds) { CrossFade(tint_.WithAlpha(to), seconds); }

    virtual void Paint(CanvasPainter& painter) const = 0;

    /// Whether it keeps a finger from what lies behind it, as a dialog's panel does, even when it is transparent.
    bool solid = false;

private:
    Color color_ = kWhite;
    Color tint_ = kWhite;
    Tween crossFade;
};

} // namespace velk
