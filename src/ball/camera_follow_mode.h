#pragma once

#include "platform/core/enum_names.h"

namespace velk {

/// How the camera's yaw follows the ball: with its speed, not at all, or at least slowly even at rest.
enum class CameraHorizontalFollowMode { normal, fix, slow };
VELK_ENUM(CameraHorizontalFollowMode, normal, fix, slow)

} // namespace velk
