#pragma once

#include <optional>
#include <string_view>

#include "platform/core/geometry.h"

namespace velk {

struct ScreenSize {
    int width = 1280, height = 720;

    /// From "1280x720". Nothing for another form, or a size that no screen has.
    static std::optional<ScreenSize> Parse(std::string_view text);

    /// The largest part of it whose shape the game supports, from 4:3 to 21:9.
    ScreenSize Supported() const;
    /// Where a picture of this shape goes in a window: as large as it fits, and centred.
    Rect FittedInto(ScreenSize window) const;
};

} // namespace velk
