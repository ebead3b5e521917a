#pragma once

#include <string>
#include <vector>

namespace velk {

class Workpiece;

/// A line for each two lines of the source whose pieces have level tops that overlap in one plane.
std::vector<std::string> FindOverlaps(const std::vector<Workpiece>& pieces);

} // namespace velk
