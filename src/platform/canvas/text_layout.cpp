/*
 * Turns UTF-8 text into letters with places in an area. The text is decoded, broken into lines
 * that are measured at size 1, and then scaled and aligned. Wrapping uses the style's size;
 * shrinking is decided afterwards from the widest line and does not break the lines anew.
 */
#include "platform/canvas/text_layout.h"

#include <bit>
#include <string>

#include "platform/canvas/font.h"

namespace velk {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

std::u32string Decode(std::string_view utf8) {
    std::u32string codes;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i++]);
        // The leading ones give the length of the sequence: none for ASCII, one for a stray
        // continuation byte. C3 A9 has two, so the mask 1F leaves 3, and 3 << 6 | 29 gives E9.
        const int length = std::countl_one(lead);
        char32_t code = lead & (0x7F >> length);
        int missing = std::max(length - 1, 0);
        // Stops before a byte that does not continue the sequence, so a broken one becomes a
        // single replacement and the next character is still read.
        for (; missing > 0 && i < utf8.size() && (utf8[i] & 0xC0) == 0x80; --missing)
            code = code << 6 | (utf8[i++] & 0x3F);
        codes += missing > 0 || length == 1 ? kReplacement : code;
    }
    return codes;
}

/// A line at size 1, from x 0.
struct Line {
    Line(std::u32string_view text, const TextStyle& style) {
        const Font& font = *style.font;
        for (char32_t code : text) {
            if (!style.evenDigits && !letters.empty()) width += font.Kerning(letters.back().code, code);
            const float advance = font.Advance(code);
            const float room = style.evenDigits && code >= '0' && code <= '9' ? font.digitAdvance() : advance;
            // A narrow digit is centred in its room: an advance of 0.4 in a room of 0.6 moves it
            // by 0.1.
            letters.push_back({code, {width + (room - advance) / 2, 0}});
            width += room;
        }
    }

    std::vector<TextLayout::Letter> letters;
    float width = 0;
};

/// How much of a paragraph goes on its first line: whole words, and at least one.
std::size_t FirstLineLength(std::u32string_view paragraph, const TextStyle& style, float room) {
    // The search starts at 1, so a blank at the front cannot make an empty line. A first word
    // wider than the room is kept whole, since only longer pieces are measured.
    std::size_t length = paragraph.find(' ', 1);
    while (length < paragraph.size()) {
        const std::size_t longer = paragraph.find(' ', length + 1);
        if (Line(paragraph.substr(0, longer), style).width * style.size > room) break;
        length = longer;
    }
    return std::min(length, paragraph.size());
}

std::vector<Line> BreakIntoLines(std::u32string_view text, const TextStyle& style, float room) {
    std::vector<Line> lines;
    for (;;) {
        const std::u32string_view paragraph = text.substr(0, text.find('\n'));
        const std::size_t length = style.wrap ? FirstLineLength(paragraph, style, room) : paragraph.size();
        lines.emplace_back(text.substr(0, length), style);
        // Tested after the line is added, so an empty text gives one empty line, and so does a
        // newline at the end. Of relies on there being at least one.
        if (length == text.size()) return lines;
        // The one more is the blank or newline at which the line broke.
        text.remove_prefix(length + 1);
    }
}

} // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, Rect area) {
    if (!style.font) return {};
    const std::vector<Line> lines = BreakIntoLines(Decode(text), style, area.size.x);
    const float widest = std::ranges::max_element(lines, {}, &Line::width)->width;

    TextLayout layout;
    const bool shrinks = style.shrink && area.size.x > 0 && widest * style.size > area.size.x;
    const float size = layout.letterSize = shrinks ? area.size.x / widest : style.size;
    const float lineHeight = style.font->lineHeight() * size;
    const float lineStep = lineHeight * style.lineSpacing;
    layout.size = {widest * size, lineHeight + lineStep * static_cast<float>(lines.size() - 1)};

    // The order of the enumerators matters: 0, 1 and 2 become shares of 0, a half and 1 of the
    // free space.
    const float acrossShare = static_cast<float>(style.align) / 2;
    const float downShare = static_cast<float>(style.verticalAlign) / 2;
    const float top = area.max().y - (area.size.y - layout.size.y) * downShare;
    // Centres the capitals in the line: with a line height of 60 and capitals of 40 the baseline
    // is 50 below the top, which leaves 10 above and below them.
    float baseline = top - (lineHeight + style.font->capitalHeight() * size) / 2;
    for (const Line& line : lines) {
        const Vec2 start(area.min.x + (area.size.x - line.width * size) * acrossShare, baseline);
        for (const Letter& letter : line.letters) layout.letters.push_back({letter.code, start + letter.origin * size});
        baseline -= lineStep;
    }
    return layout;
}

} // namespace velk
