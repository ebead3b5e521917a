/*
 * Draws a sprite, or a plain colour without one, through the painter. Paint takes the picture's
 * area, narrows it by the fill from the right, and then either draws one piece or, for a sprite
 * with a border, hands the narrowed area on to be cut into a grid of three by three.
 */
#include "platform/canvas/image.h"

#include <glm/common.hpp>

#include "platform/canvas/canvas_painter.h"
#include "platform/scene/fields.h"

namespace velk {

VELK_COMPONENT(Image);

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("sprite", sprite_);
    fields.Add("border", border).AtLeast(0);
    fields.Add("borderScale", borderScale).AtLeast(0);
    fields.Add("hollow", hollow);
    fields.Add("fill", fill).Between(0, 1);
    fields.Add("keepShape", keepShape);
}

void Image::Paint(CanvasPainter& painter) const {
    Rect area = PictureArea();
    // The same share is cut from the sprite below, so a plain picture is cropped and not squeezed.
    // The sliced path gets only the narrower area and still shows the whole sprite.
    area.size.x *= fill;
    if (sprite_ && border != Vec4(0)) return PaintSliced(painter, area);
    painter.Picture(area, sprite_.get(), {{0, 0}, {fill, 1}}, color());
}

Rect Image::PictureArea() const {
    const Rect whole = rectTransform().area();
    if (!keepShape || !sprite_) return whole;
    // In a rectangle of 200 by 100 a sprite of 50 by 50 has room for 4 and 2 times its size. The
    // lesser counts, so it is drawn at 100 by 100 in the middle.
    const Vec2 room = whole.size / sprite_->size();
    const Vec2 size = sprite_->size() * std::min(room.x, room.y);
    return {whole.center() - size / 2.f, size};
}

void Image::PaintSliced(CanvasPainter& painter, Rect area) const {
    const Vec2 low(border.x, border.y), high(border.z, border.w);
    // Where there is no room for both borders, they share what there is.
    const Vec2 scale = glm::min(Vec2(borderScale), area.size / glm::max(low + high, Vec2(1)));
    // With borders of 20 and 20 at scale 1 in a width of 30, the scale falls to 0.75: each border
    // takes 15 and the middle column has no width.
    const std::array<Vec2, 4> cuts{area.min, area.min + low * scale, area.max() - high * scale, area.max()};
    const std::array<Vec2, 4> shares{Vec2(0), low / sprite_->size(), 1.f - high / sprite_->size(), Vec2(1)};

    const auto cell = [](const std::array<Vec2, 4>& lines, int x, int y) {
        const Vec2 min(lines[x].x, lines[y].y);
        return Rect{min, Vec2(lines[x + 1].x, lines[y + 1].y) - min};
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (!hollow || x != 1 || y != 1)
                painter.Picture(cell(cuts, x, y), sprite_.get(), cell(shares, x, y), color());
}

} // namespace velk
