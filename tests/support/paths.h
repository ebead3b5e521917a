#pragma once

#include "drive/source_tree.h"
#include "drive/temporary_folder.h"

namespace velk {

/// One of the built programs.
std::string ProgramPath(std::string_view name);

} // namespace velk
