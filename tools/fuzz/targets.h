#pragma once

#include <string_view>
#include <vector>

namespace velk {

/// A place where bytes from outside enter the game. It must give a clear error or a default for any of them.
struct FuzzTarget {
    const char* name;
    /// Throws or crashes when that does not hold.
    void (*feed)(std::string_view bytes);
    /// Good input, to start from.
    std::string_view sample;
};

const std::vector<FuzzTarget>& FuzzTargets();

} // namespace velk
