#pragma once

#include <string_view>
#include <vector>

/// The pieces that the economy's stored records are made of. None depends on the locale.
namespace velk::StoredText {

/// Keeps empty pieces, so an empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Each takes the whole text or gives false, leaving `value` as it was.
bool Read(std::string_view text, int& value);
bool Read(std::string_view text, float& value);
bool Read(std::string_view text, bool& value);

constexpr std::string_view Of(bool value) {
    return value ? "True" : "False";
}

} // namespace velk::StoredText
