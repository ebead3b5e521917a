/*
 * Reads, replaces and appends to whole files with POSIX calls. Write goes through the steps of a
 * Disk: it fills a temporary file, syncs it and renames it over the target, so readers meet the
 * old bytes or the new. Append works on the file in place and cuts it back after a failure. Both
 * pass their error code to Report, which logs it and turns it into a bool, while Read gives back
 * nothing without logging.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/core/log.h"

namespace velk {
namespace {

// Less what the player's umask takes away.
constexpr mode_t kFileMode = 0666;

// Call it right after the system call, before another one can change errno.
std::error_code ErrorOf(long result) {
    return result < 0 ? std::error_code(errno, std::generic_category()) : std::error_code();
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // The slash is kept, so "/a" gives "/" and not an empty path.
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

std::error_code WriteAndSync(Disk& disk, const std::string& path, std::string_view bytes) {
    int handle = -1;
    if (const std::error_code error = disk.Create(path, handle)) return error;
    std::error_code error = disk.Write(handle, bytes);
    if (!error) error = disk.Sync(handle);
    // Closed after a failure too, so the handle does not leak. The first error is the one
    // returned, but an error from closing counts as well, since some file systems report a failed
    // write only then.
    const std::error_code closeError = disk.Close(handle);
    return error ? error : closeError;
}

std::error_code Replace(Disk& disk, const std::string& path, std::string_view bytes) {
    // Otherwise an empty path would become a file called ".tmp" in the working directory.
    if (path.empty()) return std::make_error_code(std::errc::no_such_file_or_directory);
    // It lies beside the target because a rename cannot cross file systems.
    const std::string temporary = path + ".tmp";
    std::error_code error = WriteAndSync(disk, temporary, bytes);
    // The bytes must be on the disk before the name points to them, or a power cut could leave an
    // empty file under it.
    if (!error) error = disk.Rename(temporary, path);
    // Syncing the folder makes the rename itself last. If this fails, the new file is in place all
    // the same.
    if (!error) return disk.SyncFolder(FolderOf(path));
    ::unlink(temporary.c_str());
    return error;
}

std::error_code Extend(const std::string& path, std::string_view bytes) {
    const int handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kFileMode);
    if (handle < 0) return ErrorOf(handle);
    // Where to cut the file if just some of the bytes get written.
    const off_t oldSize = ::lseek(handle, 0, SEEK_END);
    std::error_code error = Disk::Real().Write(handle, bytes);
    if (error && ::ftruncate(handle, oldSize) < 0) error = ErrorOf(-1);
    ::close(handle);
    return error;
}

bool Report(const std::string& path, std::error_code error) {
    if (error) Log::Error("Could not write \"{}\": {}", path, error.message());
    return !error;
}

} // namespace

Disk& Disk::Real() {
    static Disk disk;
    return disk;
}

std::error_code Disk::Create(const std::string& path, int& handle) {
    handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
    return ErrorOf(handle);
}

// A single call may take fewer bytes than it is given, so the rest is offered again. A call
// interrupted by a signal is repeated.
std::error_code Disk::Write(int handle, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(handle, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return ErrorOf(written);
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

std::error_code Disk::Sync(int handle) {
    return ErrorOf(::fsync(handle));
}

std::error_code Disk::Close(int handle) {
    return ErrorOf(::close(handle));
}

std::error_code Disk::Rename(const std::string& from, const std::string& to) {
    return ErrorOf(::rename(from.c_str(), to.c_str()));
}

std::error_code Disk::SyncFolder(const std::string& path) {
    // A folder can be opened for reading only, which is enough to sync it.
    const int handle = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return ErrorOf(handle);
    const std::error_code error = ErrorOf(::fsync(handle));
    ::close(handle);
    return error;
}

// True for a folder as well. Any failure of stat counts as missing, such as a parent folder that
// may not be searched.
bool Files::Exists(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0;
}

std::optional<std::string> Files::Read(const std::string& path) {
    const int handle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (handle < 0) return std::nullopt;
    std::string bytes;
    std::array<char, 1 << 16> block;
    ssize_t count = 0;
    do {
        count = ::read(handle, block.data(), block.size());
        if (count > 0) bytes.append(block.data(), static_cast<std::size_t>(count));
    } while (count > 0 || (count < 0 && errno == EINTR));
    ::close(handle);
    // Bytes read before the error are thrown away, so a caller does not take half a file for the
    // whole.
    if (count < 0) return std::nullopt;
    return bytes;
}

bool Files::Write(const std::string& path, std::string_view bytes, Disk& disk) {
    return Report(path, Replace(disk, path, bytes));
}

bool Files::Append(const std::string& path, std::string_view bytes) {
    return Report(path, Extend(path, bytes));
}

} // namespace velk
