/*
 * Reads PNG files into bytes with the bottom row first, shrunk by a whole factor if asked, and
 * encodes them again. PngReader sets up libpng in its constructor, hands out one row at a time
 * from the top, and turns errors into a ContentError. ReadPng fills the bitmap from its last row
 * down to match, and Average merges each block of pixels when shrinking. EncodePng turns the rows
 * round again with a negative stride.
 */
#include "platform/render/bitmap.h"

#include <png.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>

#include "platform/core/value.h"

namespace velk {
namespace {

// A picture with a longer side makes libpng fail in the header, and so is reported as damaged.
constexpr int kLargestSide = 8192;

/// Gives a PNG file's rows from the top, as grey or as RGBA.
class PngReader {
public:
    explicit PngReader(const std::string& path) : path(path) {
        if (!file) Fail("cannot be opened");
        // The limits must be set before the header is read, and the conversions after that but
        // before png_read_update_info.
        Guard([this] {
            png_init_io(codec.png, file.get());
            png_set_user_limits(codec.png, kLargestSide, kLargestSide);
            png_read_info(codec.png, codec.info);
            png_set_expand(codec.png);
            png_set_strip_16(codec.png);
            // Plain grey keeps its single channel. Anything else, such as a palette or grey with
            // transparency, ends up with four, with an alpha of 255 where the file has none.
            if (png_get_color_type(codec.png, codec.info) != PNG_COLOR_TYPE_GRAY ||
                png_get_valid(codec.png, codec.info, PNG_INFO_tRNS)) {
                png_set_gray_to_rgb(codec.png);
                png_set_add_alpha(codec.png, 255, PNG_FILLER_AFTER);
            }
            // From here on the info describes the converted rows, which channels() depends on.
            png_read_update_info(codec.png, codec.info);
        });
        // An interlaced picture comes in several passes over all rows, so one pass from the top
        // would not give finished rows.
        if (png_get_interlace_type(codec.png, codec.info) != PNG_INTERLACE_NONE) Fail("is interlaced");
    }

    int width() const { return static_cast<int>(png_get_image_width(codec.png, codec.info)); }
    int height() const { return static_cast<int>(png_get_image_height(codec.png, codec.info)); }
    int channels() const { return png_get_channels(codec.png, codec.info); }

    // The row needs room for width() * channels() bytes.
    void ReadRow(std::uint8_t* row) {
        Guard([&] { png_read_row(codec.png, row, nullptr); });
    }

private:
    struct Codec {
        // The error handler must not return to libpng, so it jumps to the setjmp in Guard.
        // Warnings are ignored.
        png_structp png = png_create_read_struct(
            PNG_LIBPNG_VER_STRING, nullptr, [](png_structp png, const char*) { png_longjmp(png, 1); },
            [](png_structp, const char*) {});
        png_infop info = png_create_info_struct(png);
        ~Codec() { png_destroy_read_struct(&png, &info, nullptr); }
    };

    /// The library reports damage by a long jump, so the work must hold nothing that needs destroying.
    template <class Work>
    void Guard(Work work) {
        // Set anew in each call, because a jump into a Guard that has already returned would be
        // undefined.
        if (setjmp(png_jmpbuf(codec.png))) Fail("is damaged");
        work();
    }
    [[noreturn]] void Fail(const char* problem) const { throw ContentError(path + ": the picture " + problem); }

    // Must be declared before `file`, which is opened by this path.
    std::string path;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{std::fopen(path.c_str(), "rb"), std::fclose};
    Codec codec;
};

/// Colours count by their alpha, so that what is invisible leaves no fringe.
void Average(const Bitmap& band, int left, std::uint8_t* result) {
    // In a grey bitmap alphaChannel is 0, so its one channel is averaged plainly. With RGBA, one
    // opaque red pixel among three clear ones gives a red of 65025 / 255 = 255 and an alpha of 255
    // / 4 = 63.
    const int side = band.height, alphaChannel = band.channels - 1;
    // A sum grows to 255 * 255 * side * side, which fits an int up to a side of 181.
    std::array<int, 4> sums{};
    for (int y = 0; y < side; ++y) {
        for (int x = left; x < left + side; ++x) {
            const std::uint8_t* pixel = band.at(x, y);
            for (int c = 0; c < alphaChannel; ++c) sums[c] += pixel[c] * pixel[alphaChannel];
            sums[alphaChannel] += pixel[alphaChannel];
        }
    }
    // Where all is invisible the sums are 0, and the 1 avoids dividing by zero.
    for (int c = 0; c < alphaChannel; ++c) result[c] = sums[c] / std::max(sums[alphaChannel], 1);
    result[alphaChannel] = sums[alphaChannel] / (side * side);
}

} // namespace

Bitmap::Bitmap(int width, int height, int channels)
    : width(width), height(height), channels(channels), bytes(std::size_t(width) * height * channels) {}

// Only the header is read, but a bad file throws just as in ReadPng.
Vec2 Bitmap::SizeOfPng(const std::string& path) {
    const PngReader reader(path);
    return {reader.width(), reader.height()};
}

Bitmap Bitmap::ReadPng(const std::string& path, int shrink) {
    PngReader reader(path);
    // `shrink` must be at least 1. Pixels that fill no whole block are lost at the right and
    // bottom: a width of 10 shrunk by 4 gives 2, from the first 8 columns.
    Bitmap bitmap(reader.width() / shrink, reader.height() / shrink, reader.channels());
    Bitmap band(reader.width(), shrink, reader.channels());
    for (int y = bitmap.height - 1; y >= 0; --y) {
        if (shrink == 1) {
            reader.ReadRow(bitmap.at(0, y));
            continue;
        }
        for (int row = 0; row < shrink; ++row) reader.ReadRow(band.at(0, row));
        for (int x = 0; x < bitmap.width; ++x) Average(band, x * shrink, bitmap.at(x, y));
    }
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = channels == 1 ? PNG_FORMAT_GRAY : PNG_FORMAT_RGBA};
    // An upper bound, so that one call is enough; it sets `size` to what it used, and the string
    // is cut to that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string encoded(size, '\0');
    const int bottomUpStride = -width * channels;
    if (!png_image_write_to_memory(&image, encoded.data(), &size, 0, bytes.data(), bottomUpStride, nullptr))
        throw std::runtime_error(std::string("a picture cannot be encoded: ") + image.message);
    encoded.resize(size);
    return encoded;
}

void Bitmap::WritePng(const std::string& path) const {
    std::ofstream file(path, std::ios::binary);
    // The flush brings out write errors before the stream is tested, and a file that did not open
    // fails the same test.
    if (!(file << EncodePng() << std::flush)) throw std::runtime_error(path + ": cannot be written");
}

// A single channel is read as the alpha of white.
Color Bitmap::pixel(int x, int y) const {
    const std::uint8_t* p = at(x, y);
    return Color::From((channels == 1 ? Vec4(255, 255, 255, p[0]) : Vec4(p[0], p[1], p[2], p[3])) / 255.f);
}

void Bitmap::setPixel(int x, int y, Color color) {
    // With one channel the index is 3, the alpha, to match pixel(); with four it is c. Clamping
    // comes first, as a value beyond 255 would wrap round in a byte.
    for (int c = 0; c < channels; ++c)
        at(x, y)[c] = static_cast<std::uint8_t>(std::lround(Clamp01(color.channels()[4 - channels + c]) * 255));
}

} // namespace velk
