#pragma once

#include <string>

#include "platform/scene/component.h"

namespace velk {

/// Draws the share card of a run, and writes it into the data folder.
class ShareScreenshot : public Component {
public:
    static void TakeScreenshotInstant(int levelNumber, float levelTime, bool isRecord);
    /// Empty until a card was written.
    static std::string screenshotImagePath();
};

} // namespace velk
