#pragma once

#include <string>

namespace velk {

/// A component whose values come from a level's source, and which can tell when they make no sense.
class Authored {
public:
    /// Why it cannot be built as it stands, such as "its speed must be above 0". Empty when it can.
    virtual std::string Fault() const { return {}; }

protected:
    ~Authored() = default;
};

} // namespace velk
