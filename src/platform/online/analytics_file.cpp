/*
 * Appends events as lines to one size-limited file, discarding the oldest lines when it gets full.
 */
#include "platform/online/analytics_file.h"

#include <filesystem>

#include "platform/core/date_time.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace velk {
namespace {

constexpr std::size_t kHalf = AnalyticsFile::kLargestSize / 2;

std::size_t SizeOf(const std::string& path) {
    std::error_code error;
    const std::size_t size = std::filesystem::file_size(path, error);
    // A missing file counts as empty.
    return error ? 0 : size;
}

bool DropOlderHalf(const std::string& path) {
    const std::string lines = Files::Read(path).value_or("");
    // Cutting at a line break leaves whole lines. With 500000 bytes the search starts at 237856,
    // and at most 262143 bytes remain.
    const std::size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), kHalf));
    return Files::Write(path, cut == std::string::npos ? "" : lines.substr(cut + 1));
}

} // namespace

void AnalyticsFile::Append(std::string_view service, std::string_view event, Json::Object data) {
    const Json entry = Json::Object{
        {"time", UtcClock::Now().ToString()}, {"service", service}, {"event", event}, {"data", std::move(data)}};
    const std::string line = entry.ToString() + '\n';
    // A line of at most kHalf is sure to fit beside the half that is kept.
    if (!DataFolder::isOpen() || line.size() > kHalf) return;

    const std::string path = DataFolder::PathOf(kName);
    if (SizeOf(path) + line.size() <= kLargestSize || DropOlderHalf(path)) Files::Append(path, line);
}

} // namespace velk
