#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace velk {

/// The game's log, a line at a time. Until a sink is set, errors go to the terminal and the rest nowhere.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    static void Write(Level level, std::string_view line);
    /// Returns the sink that it replaces.
    static Sink SetSink(Sink sink);
};

} // namespace velk
