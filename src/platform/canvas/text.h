#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/canvas/graphic.h"
#include "platform/canvas/text_layout.h"

namespace velk {

/// A second colour under a text's letters.
struct TextBacking {
    Color color = kClear;
    float width = 0; ///< How far it reaches beyond the letters: at most a twelfth of the text's size.
    Vec2 offset;

    void Describe(Fields& fields);
};

/// UTF-8 text, which is sharp at any size. It may overflow its rectangle.
class Text : public Graphic {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Paint(CanvasPainter& painter) const override;

    const std::string& text() const { return text_; }
    void setText(std::string text);

    /// The size that holds the text; if it wraps, at the rectangle's present width.
    Vec2 preferredSize() const { return layout().size; }
    float preferredWidth() const { return preferredSize().x; }

private:
    const TextLayout& layout() const;
    void Fit();
    /// Has the font make the letters' fields, so that a text made hidden shows at once when it is first shown.
    void PrepareLetters() const;
    void PaintBacking(CanvasPainter& painter, const TextBacking& backing) const;

    std::string text_;
    TextStyle style;
    bool fitWidth = false;
    std::optional<TextBacking> shadow, outline;

    mutable std::optional<TextLayout> cachedLayout;
    mutable Rect cachedArea;
};

} // namespace velk
