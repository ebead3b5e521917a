/*
 * A plain colour value whose arithmetic works on all four channels alike, alpha included. Nothing
 * is clamped, so sums and differences can leave the range from 0 to 1.
 */
#pragma once

#include "platform/core/math.h"

namespace velk {

/// sRGB with straight alpha, each channel from 0 to 1.
struct Color {
    // The default is opaque white, which changes nothing when multiplied.
    float r = 1, g = 1, b = 1, a = 1;

    static Color From(Vec4 channels) { return {channels.x, channels.y, channels.z, channels.w}; }
    Vec4 channels() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend Color operator+(Color x, Color y) { return From(x.channels() + y.channels()); }
    friend Color operator-(Color x, Color y) { return From(x.channels() - y.channels()); }
    friend Color operator*(Color x, Color y) { return From(x.channels() * y.channels()); }
    // This scales alpha as well; WithAlpha changes alpha alone.
    friend Color operator*(Color x, float factor) { return From(x.channels() * factor); }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

} // namespace velk
