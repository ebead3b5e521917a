/*
 * Finds names and values by walking the joined text and the list of values in step, so the nth
 * name belongs to the nth value.
 */
#include "platform/core/enum_names.h"

#include <algorithm>

namespace velk {
namespace {

std::string_view TakeName(std::string_view& names) {
    constexpr std::string_view kSeparator = ", ";
    const std::string_view name = names.substr(0, names.find(kSeparator));
    // The last name has no separator after it, so the cut is capped at what is left.
    names.remove_prefix(std::min(names.size(), name.size() + kSeparator.size()));
    return name;
}

} // namespace

std::string_view EnumNames::NameOf(int value) const {
    std::string_view rest = all;
    for (int candidate : values)
        if (const auto name = TakeName(rest); candidate == value) return name;
    return {};
}

std::optional<int> EnumNames::ValueOf(std::string_view name) const {
    std::string_view rest = all;
    for (int candidate : values)
        if (TakeName(rest) == name) return candidate;
    return std::nullopt;
}

} // namespace velk
