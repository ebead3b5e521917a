#pragma once

#include <fstream>
#include <string>

#include "platform/core/log.h"

namespace velk {

/// Takes the log for as long as it lives. Errors also go to the terminal, and with `echo` every line does.
class LogFile {
public:
    /// A line that would take the file past this size first makes the older half go.
    static constexpr std::size_t kLargestSize = 512 * 1024;

    LogFile(std::string path, bool echo);
    LogFile(const LogFile&) = delete;
    ~LogFile();

private:
    void Write(Log::Level level, std::string_view line);
    void DropOlderHalf();

    std::string path;
    bool echo;
    std::ofstream file;
    std::size_t size = 0;
    Log::Sink previous;
};

} // namespace velk
