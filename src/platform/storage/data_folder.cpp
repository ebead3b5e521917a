/*
 * Holds the folder for saved data and guards it with a lock, so that two copies of the game do not
 * share it. Open creates the folder, locks it and loads the preferences; Close saves them and
 * gives the lock back. The state is one path and one handle for the whole process, and an empty
 * path means that no folder is open.
 */
#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/storage/preference_store.h"

namespace velk {
namespace {

std::string openPath;
int lockHandle = -1;

[[noreturn]] void RefuseFolder(const std::string& path, std::error_code error) {
    throw StorageError(fmt::format("Cannot use the data folder \"{}\": {}", path, error.message()));
}

/// Locks the folder itself, which works when it is read-only and leaves nothing stale behind after a crash.
int Lock(const std::string& path) {
    // Close-on-exec keeps a program started from the game from inheriting the handle and the lock
    // with it.
    const int handle = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) RefuseFolder(path, {errno, std::generic_category()});
    // Any other error comes from a file system without locks, which is no reason to keep the player out.
    if (::flock(handle, LOCK_EX | LOCK_NB) < 0 && errno == EWOULDBLOCK) {
        ::close(handle);
        throw StorageError(
            fmt::format("Velkorinth is already running with the data folder \"{}\". Close that copy first.", path));
    }
    // The lock lasts as long as this handle is open.
    return handle;
}

} // namespace

std::string DataFolder::DefaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative path is passed over, as the XDG specification asks.
    if (dataHome && dataHome[0] == '/') return fmt::format("{}/velkorinth", dataHome);
    const char* home = std::getenv("HOME");
    if (!home || !home[0]) throw StorageError("Cannot find a data folder: neither XDG_DATA_HOME nor HOME is set.");
    return fmt::format("{}/.local/share/velkorinth", home);
}

void DataFolder::Open(const std::string& path, const std::function<void()>& onLocked) {
    // Comes first because the lock would also refuse this same process if it opened its folder a
    // second time.
    Close();
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) RefuseFolder(path, error);
    const std::string absolute = std::filesystem::canonical(path, error);
    if (error) RefuseFolder(path, error);

    lockHandle = Lock(absolute);
    // Must be set before the callback and the load, because PathOf gives an empty path until then.
    openPath = absolute;
    if (onLocked) onLocked();
    PreferenceStore::Shared() = PreferenceStore(PathOf("preferences.json"));
}

void DataFolder::Close() {
    if (!isOpen()) return;
    // Saved while the lock is held and PathOf still leads into the folder.
    PreferenceStore::Shared().Save();
    PreferenceStore::Shared() = PreferenceStore();
    ::close(lockHandle);
    openPath.clear();
}

bool DataFolder::isOpen() {
    return !openPath.empty();
}

const std::string& DataFolder::path() {
    return openPath;
}

std::string DataFolder::PathOf(std::string_view fileName) {
    return isOpen() ? fmt::format("{}/{}", openPath, fileName) : std::string();
}

} // namespace velk
