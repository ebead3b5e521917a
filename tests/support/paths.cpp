#include "support/paths.h"

#include <cstdlib>
#include <filesystem>

namespace velk {

namespace fs = std::filesystem;

std::string SourcePath(std::string_view relative) {
    return fs::path(VELK_SOURCE_DIR) / relative;
}
std::string ProgramPath(std::string_view name) {
    return fs::read_symlink("/proc/self/exe").replace_filename(name);
}

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "velkorinth-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

} // namespace velk
