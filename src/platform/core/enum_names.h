#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace velk {

/// The names of an enumeration's values, as VELK_ENUM lists them.
class EnumNames {
public:
    template <class Enum>
    EnumNames(std::string_view names, std::initializer_list<Enum> listed) : all(names) {
        for (Enum value : listed) values.push_back(static_cast<int>(value));
    }

    /// Empty for a value that has no name.
    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

    const std::string_view all; ///< Joined by ", ".

private:
    std::vector<int> values;
};

template <class Enum>
std::string_view NameOf(Enum value) {
    return NamesOf(value).NameOf(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> EnumNamed(std::string_view name) {
    const auto value = NamesOf(Enum{}).ValueOf(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

} // namespace velk

/// Makes an enumeration known to NameOf, EnumNamed and content. It stands in the enumeration's namespace:
/// `VELK_ENUM(Audio::MusicMode, unknown, menu, game)`.
#define VELK_ENUM(Enum, ...)                                               \
    inline const ::velk::EnumNames& NamesOf(Enum) {                        \
        using enum Enum;                                                   \
        static const ::velk::EnumNames names(#__VA_ARGS__, {__VA_ARGS__}); \
        return names;                                                      \
    }
