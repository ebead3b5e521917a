/*
 * Hands each line to the one sink in force or, without one, prints errors alone to stderr.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <utility>

namespace velk {
namespace {

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

} // namespace

void Log::Write(Level level, std::string_view line) {
    if (CurrentSink()) {
        CurrentSink()(level, line);
    } else if (level == Level::Error) {
        // A string_view need not end in a null, so the length goes with it.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

Log::Sink Log::SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

} // namespace velk
