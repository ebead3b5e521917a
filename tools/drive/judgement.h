#pragma once

#include "drive/proof.h"

namespace velk {

/// Holds each level against all that a level must meet: five points without a death at three frame rates, a good pace
/// and length, room for a sloppy player, and safe spawn points. Prints a line for each, and returns whether all pass.
bool JudgeLevels(const ProofOptions& options, const std::vector<int>& levels);

} // namespace velk
