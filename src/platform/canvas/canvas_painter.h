#pragma once

#include "platform/canvas/canvas.h"
#include "platform/render/painter.h"

namespace velk {

class Font;
struct TextLayout;

/// Lets one graphic paint in its object's own space. What would be transparent or out of view is dropped here.
class CanvasPainter {
public:
    /// `view` is the part of the world that fills the painter's target.
    CanvasPainter(Painter& painter, Rect view, const Mat4& toWorld, const Inherited& state, Color tint);

    /// Without a texture it is a plain colour. `part` is a share of the texture.
    void Picture(Rect area, const Texture* texture, Rect part, Color color);
    /// `growth` thickens the letters by so much all round.
    void Letters(const TextLayout& layout, Font& font, Color color, Vec2 offset = {}, float growth = 0);

private:
    void Quad(Painter::Brush brush, Rect area, Rect part, Color color);

    Painter& painter;
    Vec2 origin, across, up; ///< The object's origin and axes, in pixels.
    Rect visible;            ///< In pixels.
    bool isClipped;
    Color tint;
};

} // namespace velk
