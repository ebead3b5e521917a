#pragma once

#include <memory>

#include "platform/canvas/graphic.h"
#include "platform/render/texture.h"

namespace velk {

using Sprite = std::shared_ptr<Texture>;

/// A picture stretched over its rectangle, or without one a plain colour.
class Image : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Paint(CanvasPainter& painter) const override;

    const Sprite& sprite() const { return sprite_; }
    void setSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    /// The share of it that shows, from the left. A sliced image shortens instead, and so keeps both its ends.
    float fillAmount() const { return fill; }
    void setFillAmount(float amount) { fill = Clamp01(amount); }

private:
    /// The part of the rectangle that the whole picture takes.
    Rect PictureArea() const;
    void PaintSliced(CanvasPainter& painter, Rect area) const;

    Sprite sprite_;
    Vec4 border; ///< Left, bottom, right and top, in pixels of the sprite: the parts that do not stretch.
    float borderScale = 1;
    float fill = 1;
    bool hollow = false;
    bool keepShape = false;
};

} // namespace velk
