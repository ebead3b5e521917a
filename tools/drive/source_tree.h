#pragma once

#include <string>
#include <string_view>

namespace velk {

/// A file or folder of the tree that this program was built from, such as "tests/routes/07.yaml".
std::string SourcePath(std::string_view relative);

} // namespace velk
