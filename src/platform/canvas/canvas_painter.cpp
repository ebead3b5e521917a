/*
 * Turns rectangles and letters in an object's own space into quads in pixels. The constructor
 * folds the object's matrix, the inherited zoom and shift and the view into one origin and two
 * axes. Pictures and letters alike then go through Quad, which tints them, drops what would not
 * show and sets the clip.
 */
#include "platform/canvas/canvas_painter.h"

#include <glm/common.hpp>

#include "platform/canvas/font.h"
#include "platform/canvas/text_layout.h"

namespace velk {
namespace {

// Anything fainter leaves a picture of eight bits as it was.
constexpr float kFaintest = 0.5f / 255;

} // namespace

CanvasPainter::CanvasPainter(Painter& painter, Rect view, const Mat4& toWorld, const Inherited& state, Color tint)
    : painter(painter), isClipped(state.clip.size != view.size), tint(state.tint * tint) {
    const Vec2 pixelsPerUnit = painter.size() / view.size;
    // With 0.5 pixels to the unit and a view that starts at -1024, an object at x 300 lands on
    // pixel 662.
    origin = (Vec2(toWorld[3]) * state.zoom + state.shift - view.min) * pixelsPerUnit;
    across = Vec2(toWorld[0]) * state.zoom * pixelsPerUnit;
    up = Vec2(toWorld[1]) * state.zoom * pixelsPerUnit;
    visible = {(state.clip.min - view.min) * pixelsPerUnit, state.clip.size * pixelsPerUnit};
}

void CanvasPainter::Picture(Rect area, const Texture* texture, Rect part, Color color) {
    Quad({.texture = texture}, area, part, color);
}

void CanvasPainter::Letters(const TextLayout& layout, Font& font, Color color, Vec2 offset, float growth) {
    for (const TextLayout::Letter& letter : layout.letters) {
        // The font measures in shares of the letter size: a growth of 2 at size 40 is asked for as
        // 0.05.
        const Font::Stencil& stencil = font.StencilOf(letter.code, growth / layout.letterSize);
        const Rect area{letter.origin + offset + stencil.area.min * layout.letterSize,
                        stencil.area.size * layout.letterSize};
        Quad({.texture = stencil.sheet, .distanceField = true}, area, stencil.part, color);
    }
}

void CanvasPainter::Quad(Painter::Brush brush, Rect area, Rect part, Color color) {
    color = color * tint;
    if (color.a < kFaintest || area.isEmpty()) return;

    const auto corner = [&](Vec2 share) {
        const Vec2 local = area.min + area.size * share;
        return Painter::Corner{origin + across * local.x + up * local.y, part.min + part.size * share, color};
    };
    const std::array corners{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
    Vec2 low = corners[0].position, high = low;
    for (const Painter::Corner& each : corners) {
        low = glm::min(low, each.position);
        high = glm::max(high, each.position);
    }
    // The test uses the upright box around the corners, as the quad may be turned; it may keep one
    // that just misses the view.
    if (visible.Within({low, high - low}).isEmpty()) return;

    if (isClipped) brush.clip = visible;
    painter.Quad(brush, corners);
}

} // namespace velk
