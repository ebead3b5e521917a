#pragma once

#include <array>
#include <span>

#include "platform/render/view.h"

namespace velk {

class Drawable;

/// The shadows of one view. Each falls straight down, as a rounded rectangle that surfaces work out for themselves: it
/// needs no pass of its own, and lies on slopes and moving things as well as on floors.
struct Shadows {
    /// Every one is paid for by every pixel, so only those nearest to the middle of the view are kept.
    static constexpr int kCount = 4;

    Shadows(const View& view, std::span<const Drawable* const> casters);

    std::array<Vec4, kCount> places; ///< The caster's centre, and the strength.
    std::array<Vec4, kCount> shapes; ///< Half the straight sides, the corners' radius, and the caster's half height.
    std::array<Vec4, kCount> turns;  ///< The matrix from the world's x and z to the shape's.
};

} // namespace velk
