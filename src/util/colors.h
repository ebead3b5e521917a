#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/color.h"

namespace velk::Zemlorak::Utils {

/// A colour with channels from 0 to 255.
struct ByteColor {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const ByteColor&) const = default;
};

constexpr Color SetAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}
/// Moves the colour toward white, unless that would overshoot it.
Color lightenColor(Color col, float amount);
Color DesaturateColor(Color col, float amount);
/// The hue is in degrees, the rest from 0 to 1.
Color ColorFromHSV(float h, float s, float v, float a = 1);

/// 0xRRGGBB
int ColorToInt(ByteColor colorRGB);
ByteColor IntToColor(int colorINT);
/// "RRGGBB"
std::string ColorToHex(ByteColor color);
/// Throws unless the text begins with six hexadecimal digits.
ByteColor HexToColor(std::string_view hex);

} // namespace velk::Zemlorak::Utils
