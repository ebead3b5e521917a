#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/core/geometry.h"

namespace velk {

class Font;

struct TextStyle {
    enum class Align { left, center, right };
    /// `middle` centres the capitals of the lines, which is what looks centred on a button.
    enum class VerticalAlign { top, middle, bottom };

    std::shared_ptr<Font> font;
    float size = 48;
    float lineSpacing = 1;
    Align align = Align::center;
    VerticalAlign verticalAlign = VerticalAlign::middle;
    bool wrap = false;       ///< Lines break at blanks so as to keep within the width.
    bool shrink = false;     ///< A text that is too wide is set smaller.
    bool evenDigits = false; ///< All digits take the same room, so that a running number stands still.
};
VELK_ENUM(TextStyle::Align, left, center, right)
VELK_ENUM(TextStyle::VerticalAlign, top, middle, bottom)

/// Where each letter of a text goes.
struct TextLayout {
    struct Letter {
        char32_t code;
        Vec2 origin; ///< On the baseline.
    };

    static TextLayout Of(std::string_view text, const TextStyle& style, Rect area);

    std::vector<Letter> letters;
    float letterSize = 0; ///< The style's size, unless it had to shrink.
    Vec2 size;
};

} // namespace velk
