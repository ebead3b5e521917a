#pragma once

#include <string_view>

#include "platform/storage/json.h"

namespace velk {

/// Where all analytics go: one JSON object a line in the data folder. Nothing leaves the device.
class AnalyticsFile {
public:
    static constexpr std::string_view kName = "analytics.jsonl";
    /// A line that would take the file past this size first makes the older half go.
    static constexpr std::size_t kLargestSize = 512 * 1024;

    /// Writes {"time": ..., "service": ..., "event": ..., "data": {...}}.
    static void Append(std::string_view service, std::string_view event, Json::Object data);
};

} // namespace velk
