/*
 * Splits a time into minutes, seconds and hundredths, pads each to at least two digits, and
 * spreads them over two texts.
 */
#include "ui/time_text.h"

#include <fmt/core.h>

#include "platform/canvas/text.h"
#include "util/rounding.h"

namespace velk {

void WriteTime(Text& minSec, Text& hundreds, float seconds, std::string_view prefix) {
    int minutes = 0, wholeSeconds = 0, hundredths = 0;
    Zemlorak::Utils::GetSplitedTime(seconds, minutes, wholeSeconds, hundredths);
    minSec.setText(fmt::format("{}{:02}:{:02}.", prefix, minutes, wholeSeconds));
    hundreds.setText(fmt::format("{:02}", hundredths));
}

} // namespace velk
