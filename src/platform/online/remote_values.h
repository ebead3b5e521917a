#pragma once

#include <string>
#include <string_view>

#include "platform/core/event.h"

namespace velk {

/// Values that change without a new build. They come from `remote_values.json` in the data folder.
class RemoteValues {
public:
    static inline Event<> updated;

    /// The fallback stands in for a value that is missing or of another type.
    static std::string GetString(std::string_view key, const std::string& fallback);
    static int GetInt(std::string_view key, int fallback);

    /// Reads the file again and raises `updated`. One that is missing or damaged holds no values.
    static void Refresh();
};

} // namespace velk
