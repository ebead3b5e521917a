#pragma once

#include <string_view>

#include "platform/core/log.h"

namespace velk::GDPR {

/// The consent module's trace. It shows identifiers, so it is off unless a developer switches it on.
struct Logger {
    static inline bool enableLogging = false;

    static void Log(std::string_view type, std::string_view method, std::string_view message) {
        if (enableLogging) velk::Log::Info("[{0}] {1} >> {2}", type, method, message);
    }
};

} // namespace velk::GDPR
