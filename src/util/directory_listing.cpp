/*
 * Writes a folder tree as indented text with sizes. ListDirectory clears outputListDir, ListFolder
 * fills it recursively, and the caller gets a copy. A folder's own line comes first, then its
 * subfolders, then its files.
 */
#include "util/directory_listing.h"

#include <fmt/core.h>

#include <filesystem>
#include <map>
#include <set>

namespace velk::Zemlorak::Utils {
namespace {

namespace fs = std::filesystem;

void AddLine(int depth, const fs::path& path, std::string_view label, std::uintmax_t bytes) {
    outputListDir.append(depth, '\t');
    // A megabyte is a million bytes here: 1500000 gives 1.5000.
    outputListDir += fmt::format("{} : {} = {:.4f} MB\n", path.filename().string(), label, bytes / 1e6);
}

void ListFolder(const fs::path& folder, int depth) try {
    // Directory iteration has no set order; these containers sort by path.
    std::set<fs::path> subfolders;
    std::map<fs::path, std::uintmax_t> files;
    std::uintmax_t total = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        // The total covers only the files directly in this folder, not those of its subfolders.
        if (entry.is_regular_file()) total += files[entry.path()] = entry.file_size();
        // Linked folders are not entered, so a link back up the tree cannot cause endless
        // recursion.
        if (entry.is_directory() && !entry.is_symlink()) subfolders.insert(entry.path());
    }

    AddLine(depth, folder, "files size", total);
    for (const fs::path& subfolder : subfolders) ListFolder(subfolder, depth + 1);
    for (const auto& [file, bytes] : files) AddLine(depth + 1, file, "size", bytes);
} catch (const fs::filesystem_error& error) {
    // A folder that may not be read is left out silently. Each call catches its own errors, so the
    // parent's listing goes on.
    if (error.code() != std::errc::permission_denied) outputListDir += error.what();
}

} // namespace

std::string ListDirectory(const std::string& path) {
    outputListDir.clear();
    const fs::path folder(path);
    // A path ending in a slash has no file name, so "a/b/" becomes "a/b" and its line can show
    // "b".
    ListFolder(folder.has_filename() ? folder : folder.parent_path(), 1);
    return outputListDir;
}

} // namespace velk::Zemlorak::Utils
