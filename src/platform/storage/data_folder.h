#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velk {

/// Why the game cannot start, in words for the player.
class StorageError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The one folder that holds everything the game keeps between runs.
class DataFolder {
public:
    /// `$XDG_DATA_HOME/velkorinth`, or `~/.local/share/velkorinth`.
    static std::string DefaultPath();

    /// Makes the folder if need be, locks it and loads the preference store from it.
    /// Throws a StorageError when it cannot be made or another copy of the game holds it.
    /// `onLocked` runs before the load: a log that starts there hears of a damaged store.
    static void Open(const std::string& path, const std::function<void()>& onLocked = {});
    /// Saves the preference store and lets go of the folder.
    static void Close();

    static bool isOpen();
    /// Absolute and without a closing slash; empty while no folder is open.
    static const std::string& path();
    /// The path of a file in the folder. While none is open it is empty, which no file operation accepts.
    static std::string PathOf(std::string_view fileName);
};

} // namespace velk
