/*
 * Installs itself as the log's sink and writes each line to a file that it keeps below a fixed
 * size. The destructor puts the previous sink back, since the installed one points to this object.
 */
#include "platform/host/log_file.h"

#include <cstdio>

#include "platform/storage/files.h"

namespace velk {

LogFile::LogFile(std::string path, bool echo)
    : path(std::move(path)),
      echo(echo),
      file(this->path),
      previous(Log::SetSink(std::bind_front(&LogFile::Write, this))) {}

LogFile::~LogFile() {
    Log::SetSink(std::move(previous));
}

void LogFile::Write(Log::Level level, std::string_view line) {
    // A quarter of the limit at most, so a line still fits after the older half has gone.
    line = line.substr(0, kLargestSize / 4);
    if (echo || level == Log::Level::Error) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    if (size + line.size() >= kLargestSize) DropOlderHalf();
    // A disk that was full may have room again.
    file.clear();
    file << line << std::endl;
    size += line.size() + 1;
}

void LogFile::DropOlderHalf() {
    std::string kept = Files::Read(path).value_or("");
    // Cuts at the first line break past the middle, so that no line is left in part.
    kept.erase(0, kept.find('\n', kept.size() / 2));
    file = std::ofstream(path);
    file << kept;
    size = kept.size();
}

} // namespace velk
