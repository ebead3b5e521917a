/*
 * Parses screen sizes, trims them to a supported shape and places a picture of one shape inside a
 * window of another.
 */
#include "platform/host/screen_size.h"

#include <charconv>

namespace velk {
namespace {

constexpr int kSmallestSide = 120, kLargestSide = 8192;
constexpr double kNarrowest = 4.0 / 3;
// Screens sold as 21:9 are up to 24:10.
constexpr double kWidest = 2.4;

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    // Stopping short of the end refuses "720p". A number too large for an int leaves `side` at 0,
    // which the range check refuses.
    const bool whole = std::from_chars(text.data(), text.data() + text.size(), side).ptr == text.data() + text.size();
    return whole && side >= kSmallestSide && side <= kLargestSide ? std::optional(side) : std::nullopt;
}

} // namespace

std::optional<ScreenSize> ScreenSize::Parse(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == text.npos) return std::nullopt;
    const auto width = ParseSide(text.substr(0, cross)), height = ParseSide(text.substr(cross + 1));
    return width && height ? std::optional(ScreenSize{*width, *height}) : std::nullopt;
}

ScreenSize ScreenSize::Supported() const {
    // At most one side shrinks: 1280x1024 is too tall and becomes 1280x960, while 3440x1440 stays,
    // as 1440 * 2.4 allows 3456.
    return {std::min(width, RoundToInt(height * kWidest)), std::min(height, RoundToInt(width / kNarrowest))};
}

Rect ScreenSize::FittedInto(ScreenSize window) const {
    const double scale = std::min(1.0 * window.width / width, 1.0 * window.height / height);
    // For 1280x720 in a window of 1920x1200 the scale is 1.5, which gives 1920x1080 with 60 rows
    // free above and below. The minimum of 1 keeps the size fit to divide by.
    const int fittedWidth = std::max(RoundToInt(width * scale), 1),
              fittedHeight = std::max(RoundToInt(height * scale), 1);
    return {{(window.width - fittedWidth) / 2, (window.height - fittedHeight) / 2}, {fittedWidth, fittedHeight}};
}

} // namespace velk
