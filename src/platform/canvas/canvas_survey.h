#pragma once

#include <string>
#include <vector>

#include "platform/canvas/button.h"

namespace velk {

/// What a player could see and do on the screen now. It needs no picture.
struct CanvasSurvey {
    struct Pressable {
        Ref<Button> button;
        Vec2 center; ///< In screen pixels.
    };

    /// The buttons that a finger on their centre would press, in drawing order. None while PointerEvents are off.
    static std::vector<Pressable> Buttons();
    /// The texts that are drawn and not empty, in drawing order, also those behind something else.
    static std::vector<std::string> Texts();
};

} // namespace velk
