#pragma once

#include <vector>

#include "drive/driver.h"

namespace velk {

struct ProofOptions : Driver::Options {
    /// Standard error tells when each piece was reached, and where the ball died.
    bool trace = false;
};

/// The game, brought to where that level, or the options' course, can be played.
std::unique_ptr<Driver> OpenLevel(const ProofOptions& options, int level);

/// Has the autopilot play it, for at most its one-point time, and reports how that went.
Json ProveLevel(const ProofOptions& options, int level);
/// The same for many, in parallel. Prints a line for each, and returns whether all were finished.
bool ProveLevels(const ProofOptions& options, const std::vector<int>& levels);

} // namespace velk
