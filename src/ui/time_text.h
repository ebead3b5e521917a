#pragma once

#include <string_view>

namespace velk {

class Text;

/// Writes a time into two texts, as "01:07." and "35". `prefix` goes before the minutes: the sign of a gap.
void WriteTime(Text& minSec, Text& hundreds, float seconds, std::string_view prefix = {});

} // namespace velk
