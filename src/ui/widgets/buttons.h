#pragma once

#include "platform/canvas/button.h"
#include "platform/canvas/graphic.h"

namespace velk {

/// A graphic that draws nothing and stops every finger within its rectangle.
class InvisibleButton : public Graphic {
public:
    InvisibleButton() { solid = true; }
    void Paint(CanvasPainter&) const override {}
};

/// A button with nothing of its own.
class GenericButton : public Button {};

} // namespace velk
