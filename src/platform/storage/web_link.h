#pragma once

#include <algorithm>
#include <string_view>

namespace velk {

/// Whether the text is an http or https link, without blanks or control characters.
constexpr bool IsWebLink(std::string_view link) {
    const auto isVisible = [](unsigned char character) { return character > ' ' && character != 0x7f; };
    const bool hasScheme = link.starts_with("http://") || link.starts_with("https://");
    return hasScheme && !link.ends_with("://") && std::ranges::all_of(link, isVisible);
}

} // namespace velk
