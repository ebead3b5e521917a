#pragma once

#include <cstdlib>

namespace velk {

/// How many rounds a test that tries to break the game runs: a few in every check, and many when VELK_LONG is set.
inline int Rounds(int usually, int atLength) {
    return std::getenv("VELK_LONG") ? atLength : usually;
}

} // namespace velk
