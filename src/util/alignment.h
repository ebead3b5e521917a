#pragma once

#include "platform/core/enum_names.h"
#include "platform/core/geometry.h"

namespace velk::Zemlorak {

enum class HAlign { left, center, right };
VELK_ENUM(HAlign, left, center, right)
enum class VAlign { bottom, center, top };
VELK_ENUM(VAlign, bottom, center, top)

namespace Utils {

/// One way to put a box against another along one axis. Left is the low end of the axis, right the high one.
struct Alignment {
    enum class Side { LeftOut, LeftIn, Center, RightIn, RightOut };
    int axis; ///< 0 for x, 1 for y, 2 for z.
    Side side;

    /// The centre that `align` has there; its two other coordinates stay.
    Vec3 operator()(const Bounds& align, const Bounds& alignTo) const;
};

inline constexpr Alignment GetPositionAlignXLeftOut{0, Alignment::Side::LeftOut};
inline constexpr Alignment GetPositionAlignXLeftIn{0, Alignment::Side::LeftIn};
inline constexpr Alignment GetPositionAlignXCenter{0, Alignment::Side::Center};
inline constexpr Alignment GetPositionAlignXRightIn{0, Alignment::Side::RightIn};
inline constexpr Alignment GetPositionAlignXRightOut{0, Alignment::Side::RightOut};
inline constexpr Alignment GetPositionAlignYLeftOut{1, Alignment::Side::LeftOut};
inline constexpr Alignment GetPositionAlignYLeftIn{1, Alignment::Side::LeftIn};
inline constexpr Alignment GetPositionAlignYCenter{1, Alignment::Side::Center};
inline constexpr Alignment GetPositionAlignYRightIn{1, Alignment::Side::RightIn};
inline constexpr Alignment GetPositionAlignYRightOut{1, Alignment::Side::RightOut};
inline constexpr Alignment GetPositionAlignZLeftOut{2, Alignment::Side::LeftOut};
inline constexpr Alignment GetPositionAlignZLeftIn{2, Alignment::Side::LeftIn};
inline constexpr Alignment GetPositionAlignZCenter{2, Alignment::Side::Center};
inline constexpr Alignment GetPositionAlignZRightIn{2, Alignment::Side::RightIn};
inline constexpr Alignment GetPositionAlignZRightOut{2, Alignment::Side::RightOut};

} // namespace Utils
} // namespace velk::Zemlorak
