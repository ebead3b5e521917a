#include "util/alignment.h"

namespace velk::Zemlorak::Utils {

Vec3 Alignment::operator()(const Bounds& align, const Bounds& alignTo) const {
    // For each side: which face of the other box is touched, and on which side of that face the centre lies.
    constexpr struct { float face, beside; } kSides[] = {{-1, -1}, {-1, 1}, {0, 0}, {1, -1}, {1, 1}};
    const auto [face, beside] = kSides[static_cast<int>(side)];

    Vec3 center = align.center;
    center[axis] = alignTo.center[axis] + face * alignTo.extents[axis] + beside * align.extents[axis];
    return center;
}

} // namespace velk::Zemlorak::Utils
