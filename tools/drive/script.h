#pragma once

#include <iosfwd>

#include "drive/driver.h"

namespace velk {

/// Runs a script, one command a line, until it ends or the game quits; docs/driver.md lists the commands.
/// What they print is JSON, one object a line. A command that fails throws with its line number.
void RunScript(const Driver::Options& options, std::istream& script, std::ostream& out);

} // namespace velk
