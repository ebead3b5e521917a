/*
 * Logs each reported exception and counts it; the count builds up until Take reads and clears it.
 */
#include "platform/core/failures.h"

#include <utility>

#include "platform/core/log.h"

namespace velk {
namespace {

int reported = 0;

} // namespace

void Failures::Report(const std::exception& failure) {
    ++reported;
    Log::Error("Unexpected failure: {}", failure.what());
}

int Failures::Take() {
    return std::exchange(reported, 0);
}

} // namespace velk
