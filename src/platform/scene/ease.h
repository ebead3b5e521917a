#pragma once

#include "platform/core/enum_names.h"

namespace velk {

enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic };
VELK_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic)

/// How much of the way is covered when the share `t` of the time has passed.
float Eased(Ease ease, float t);

} // namespace velk
