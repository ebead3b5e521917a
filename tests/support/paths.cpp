/*
 * Finds a program beside the running one, through Linux's link to the current executable.
 */
#include "support/paths.h"

#include <filesystem>

namespace velk {

std::string ProgramPath(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

} // namespace velk
