/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it on
 * destruction.
 */
#include "drive/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

namespace velk {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "velkorinth-XXXXXX") {
    // mkdtemp replaces the X's in place, so path_ then holds the real name.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace velk
