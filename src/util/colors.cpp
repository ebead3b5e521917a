/*
 * Adjusts colours and converts them between channels, hue, packed integers and hexadecimal text.
 * Lightening and desaturating share one blend toward a grey; the text functions go through the
 * packed integer, which carries no alpha.
 */
#include "util/colors.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace velk::Zemlorak::Utils {
namespace {

// An amount of 0 changes nothing and 1 gives the grey itself. The target has the colour's own
// alpha, so alpha stays.
Color TowardGrey(Color color, float grey, float amount) {
    return color + (Color{grey, grey, grey, color.a} - color) * amount;
}

} // namespace

Color lightenColor(Color col, float amount) {
    const Color lighter = TowardGrey(col, 1, amount);
    // An overshoot returns the colour unchanged, not clamped: 0.5 with an amount of 1.5 would
    // reach 1.25.
    return std::max({lighter.r, lighter.g, lighter.b}) > 1 ? col : lighter;
}

Color DesaturateColor(Color col, float amount) {
    // The weights add up to 1, so a grey keeps its brightness.
    return TowardGrey(col, 0.3f * col.r + 0.6f * col.g + 0.1f * col.b, amount);
}

Color ColorFromHSV(float h, float s, float v, float a) {
    float sector;
    // Splits the hue into a sector of 60 degrees and the share of it covered. Hue 90 at full
    // saturation and value gives sector 1 and f = 0.5, hence q = 0.5 and the colour (0.5, 1, 0).
    const float f = std::modf(h / 60, &sector);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (RoundToInt(sector)) {
        case 0: return {v, t, p, a};
        case 1: return {q, v, p, a};
        case 2: return {p, v, t, a};
        case 3: return {p, q, v, a};
        case 4: return {t, p, v, a};
        default: return {v, p, q, a};
    }
}

int ColorToInt(ByteColor colorRGB) {
    return colorRGB.r << 16 | colorRGB.g << 8 | colorRGB.b;
}

ByteColor IntToColor(int colorINT) {
    // The cast keeps the low eight bits, so no mask is needed: 0x123456 / 256 is 0x1234, which
    // becomes 0x34.
    const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
    return {byte(colorINT / 65536), byte(colorINT / 256), byte(colorINT)};
}

std::string ColorToHex(ByteColor color) {
    return fmt::format("{:06X}", ColorToInt(color));
}

ByteColor HexToColor(std::string_view hex) {
    constexpr int kDigits = 6;
    const std::string_view digits = hex.substr(0, kDigits);
    unsigned packed = 0;
    // Parsing stops at the first character that is no hexadecimal digit, so short text, a leading
    // '#' or "0x" all fail here. Whatever follows the sixth digit is ignored.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), packed, 16).ptr - digits.data() != kDigits)
        throw std::invalid_argument(fmt::format("'{}' is not a colour", hex));
    return IntToColor(static_cast<int>(packed));
}

} // namespace velk::Zemlorak::Utils
