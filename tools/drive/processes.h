#pragma once

#include <functional>
#include <vector>

#include "platform/storage/json.h"

namespace velk {

/// Runs each job in a process of its own, as many at a time as there are processors, and gives their results in order.
/// That of a job which threw or crashed is null.
std::vector<Json> RunInProcesses(const std::vector<std::function<Json()>>& jobs);

} // namespace velk
