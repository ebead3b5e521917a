#pragma once

#include <string>

namespace velk::Zemlorak::Utils {

/// The last listing made.
inline std::string outputListDir;

/// An indented listing of a folder tree, with the size of each file.
std::string ListDirectory(const std::string& path);

} // namespace velk::Zemlorak::Utils
