#pragma once

#include <string>

#include "platform/canvas/text_layout.h"

namespace velk {

/// Plain controls for tuning, which need no objects: each shows, above every canvas, in the frames in which it is
/// called. Areas are in screen pixels.
class InstantControls {
public:
    static void Label(Rect area, std::string text, TextStyle::Align align = TextStyle::Align::center);
    /// Returns whether it was pressed in this frame.
    static bool Button(Rect area, std::string text);
};

} // namespace velk
