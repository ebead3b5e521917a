#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/color.h"

namespace velk {

/// Pixels in memory, a byte a channel, row by row from the bottom.
struct Bitmap {
    Bitmap() = default;
    /// All zero. With 4 channels it is RGBA with straight alpha; with 1, coverage or distance.
    Bitmap(int width, int height, int channels = 4);

    /// Both throw a ContentError that names the file. `shrink` averages that many pixels each way into one.
    static Bitmap ReadPng(const std::string& path, int shrink = 1);
    static Vec2 SizeOfPng(const std::string& path);
    /// The bytes of a PNG file.
    std::string EncodePng() const;
    /// Throws when the file cannot be written.
    void WritePng(const std::string& path) const;

    std::uint8_t* at(int x, int y) { return &bytes[(std::size_t(y) * width + x) * channels]; }
    const std::uint8_t* at(int x, int y) const { return &bytes[(std::size_t(y) * width + x) * channels]; }
    /// A single channel reads as white of that alpha.
    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color color);

    int width = 0, height = 0, channels = 4;
    std::vector<std::uint8_t> bytes;
};

} // namespace velk
