#pragma once

#include <vector>

#include "drive/driver.h"

namespace velk {

/// Plays one level from the boot to its gate, or the options' course if they have one, and reports how it went.
/// With `trace`, standard error tells when each piece was reached, and where the ball died.
Json ProveLevel(const Driver::Options& options, int level, bool trace);

/// The same for many, in parallel and each in a process of its own. Prints a line for each, in order, and returns
/// whether all were finished.
bool ProveLevels(const Driver::Options& options, const std::vector<int>& levels, bool trace);

}  // namespace velk
