#pragma once

#include "platform/core/math.h"

namespace velk {

/// The screen as the game sees it: one size for the whole run, in pixels counted from the lower left.
struct Screen {
    // Set by the host before the game boots.
    static inline int width = 1280;
    static inline int height = 720;
    static inline float dpi = 0; ///< 0 when unknown, as it is with a mouse.

    // Set by the game, and followed by the host.
    static inline int targetFrameRate = 60;
    static inline bool verticalSync = true;

    static Vec2 size() { return {width, height}; }
};

} // namespace velk
