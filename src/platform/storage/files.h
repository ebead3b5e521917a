#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace velk {

/// The single steps of writing to a disk. Tests override them to make one fail.
class Disk {
public:
    virtual ~Disk() = default;
    static Disk& Real();

    /// Makes or empties the file and opens it as `handle`.
    virtual std::error_code Create(const std::string& path, int& handle);
    virtual std::error_code Write(int handle, std::string_view bytes);
    virtual std::error_code Sync(int handle);
    virtual std::error_code Close(int handle);
    virtual std::error_code Rename(const std::string& from, const std::string& to);
    virtual std::error_code SyncFolder(const std::string& path);
};

namespace Files {

bool Exists(const std::string& path);

/// The file's bytes, or nothing when it is missing or cannot be read.
std::optional<std::string> Read(const std::string& path);

/// Replaces the file whole or not at all, even across a power cut. A failure is logged as an error.
bool Write(const std::string& path, std::string_view bytes, Disk& disk = Disk::Real());

/// Adds all the bytes to the end of the file or none of them, without waiting for the disk. A failure is logged.
bool Append(const std::string& path, std::string_view bytes);

} // namespace Files
} // namespace velk
