#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/storage/files.h"

namespace velk {

/// Ints, floats and strings by key, kept in one JSON file with a spare copy beside it.
/// A value of another type than the one asked for reads as missing.
class PreferenceStore {
public:
    /// The game's store: that of the open data folder, and in memory only while there is none.
    static PreferenceStore& Shared();

    /// A store in memory only.
    PreferenceStore() = default;
    /// Loads the file. A damaged one is set aside under another name, and the spare copy takes its place.
    explicit PreferenceStore(const std::string& path, Disk& disk = Disk::Real());

    bool Has(std::string_view key) const;
    std::optional<int> GetInt(std::string_view key) const;
    std::optional<float> GetFloat(std::string_view key) const;
    std::optional<std::string> GetString(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void Remove(std::string_view key);

    /// Writes what has changed to disk. A failure is logged, harms nothing stored and is made up for by the next save.
    bool Save();

private:
    using Entry = std::variant<int, float, std::string>;
    using Entries = std::map<std::string, Entry, std::less<>>;

    struct Copy {
        std::string path;
        bool isDamaged = false; ///< Still in place because it could not be set aside, so it must not be written.
    };

    static std::optional<Entries> Decode(std::string_view text);
    std::string Encode() const;
    std::optional<Entries> Load(Copy& copy);
    bool SetAside(Copy& copy);
    bool Write(Copy& copy, std::string_view text);

    template <typename T>
    std::optional<T> Get(std::string_view key) const;
    void Set(std::string_view key, Entry value);

    Entries entries;
    Copy main;
    Copy spare;
    Disk* disk = nullptr;
    bool hasChanged = false;
};

} // namespace velk
