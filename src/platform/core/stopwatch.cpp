/*
 * Measures elapsed seconds on the steady clock, which does not jump when the system time is
 * changed.
 */
#include "platform/core/stopwatch.h"

#include <chrono>

namespace velk {
namespace {

double MachineSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

Stopwatch::Stopwatch() : start(MachineSeconds()) {}

double Stopwatch::seconds() const {
    return MachineSeconds() - start;
}

} // namespace velk
