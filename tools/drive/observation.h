#pragma once

#include <string>
#include <vector>

#include "platform/storage/json.h"

/// What there is to see of the running game.
namespace velk::Observation {

std::vector<std::string> Dialogs();
/// Those that a finger could press now.
std::vector<std::string> Buttons();
bool CanPress(std::string_view button);
bool CanSteer();
/// With no dialog open, and taking input.
bool IsOnMap();
/// All of it, as the `state` command prints it.
Json State();

} // namespace velk::Observation
