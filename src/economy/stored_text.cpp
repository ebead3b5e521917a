/*
 * Cuts stored text into pieces and reads numbers and truth values from them strictly, so that a
 * damaged piece is refused and not half read.
 */
#include "economy/stored_text.h"

#include <charconv>

namespace velk::StoredText {
namespace {

template <typename Number>
bool ReadNumber(std::string_view text, Number& value) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The parser stops at the first character that it cannot use, so "12x" fails only by the check
    // on `end`. Empty or overflowing text sets `error`.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    value = number;
    return true;
}

} // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
    // "a,,b" gives "a", "" and "b". The pieces point into the caller's text, which must outlive
    // them.
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

bool Read(std::string_view text, int& value) {
    return ReadNumber(text, value);
}

bool Read(std::string_view text, float& value) {
    return ReadNumber(text, value);
}

bool Read(std::string_view text, bool& value) {
    const bool isTrue = text == "True" || text == "true";
    if (!isTrue && text != "False" && text != "false") return false;
    value = isTrue;
    return true;
}

} // namespace velk::StoredText
