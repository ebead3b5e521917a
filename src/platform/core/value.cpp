/*
 * Builds, reads and edits a tree of content values. A number or flag is kept as text and parsed
 * each time it is asked for, while lists and maps share one vector of children, with each key
 * stored on its entry. Lookups scan that vector from the front. A read that does not fit ends in
 * Fail, which throws a ContentError with the origin and key.
 */
#include "platform/core/value.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace velk {
namespace {

template <class Number>
std::optional<Number> Parse(const Value& value) {
    if (!value.isText()) return std::nullopt;
    const std::string& text = value.text();
    const char* end = text.data() + text.size();
    Number number{};
    // from_chars does not take a leading plus, so it is skipped here.
    const auto [stop, error] = std::from_chars(text.data() + text.starts_with('+'), end, number);
    // The whole text must be used up, so "12px" gives nothing, and neither does "1.5" as an int;
    // "inf" and "nan" parse but are not finite.
    return error == std::errc() && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

template <class Number>
Number Require(const Value& value, std::string_view what) {
    const auto number = Parse<Number>(value);
    // Expected ends in a throw, so the number is present below.
    if (!number) value.Expected(what);
    return *number;
}

} // namespace

Value Value::Of(float number) {
    return Value(fmt::to_string(number));
}
Value Value::Of(double number) {
    return Value(fmt::to_string(number));
}
Value Value::Of(int number) {
    return Value(fmt::to_string(number));
}
Value Value::Of(bool flag) {
    return Value(flag ? "true" : "false");
}

Value Value::List() {
    Value list;
    list.kind_ = Kind::List;
    return list;
}

Value Value::Map() {
    Value map;
    map.kind_ = Kind::Map;
    return map;
}

const std::string& Value::text() const {
    if (!isText()) Expected("a text");
    return text_;
}

double Value::number() const {
    return Require<double>(*this, "a finite number");
}
float Value::real() const {
    return Require<float>(*this, "a finite number");
}
int Value::integer() const {
    return Require<int>(*this, "a whole number");
}

bool Value::flag() const {
    if (text_ != "true" && text_ != "false") Expected("true or false");
    return text_ == "true";
}

const std::vector<Value>& Value::items() const {
    // A value of nothing is accepted here and in entries, so a caller can loop over it without
    // asking first.
    if (!isList() && !isNothing()) Expected("a list");
    return contents_;
}

const std::vector<Value>& Value::entries() const {
    if (!isMap() && !isNothing()) Expected("keys with values");
    return contents_;
}

const Value* Value::Find(std::string_view key) const {
    // Calling entries() makes a lookup in a text or a list throw; of equal keys, the first is
    // found.
    const auto entry = std::ranges::find(entries(), key, &Value::key_);
    return entry == contents_.end() ? nullptr : &*entry;
}

Value* Value::Find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

const Value& Value::operator[](std::string_view key) const {
    const Value* entry = Find(key);
    if (!entry) Fail(fmt::format("expected the key \"{}\"", key));
    return *entry;
}

// The offending entry itself fails, so the message carries its origin and key rather than the
// map's.
void Value::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const Value& entry : entries())
        if (std::ranges::find(keys, entry.key_) == keys.end())
            entry.Fail(fmt::format("unknown key; expected one of {}", fmt::join(keys, ", ")));
}

// The returned reference holds only until a later append moves the vector's storage.
Value& Value::Append(Value item) {
    kind_ = Kind::List;
    return contents_.emplace_back(std::move(item));
}

// Does not look for the key first; Set is the one that replaces.
Value& Value::Append(std::string key, Value entry) {
    kind_ = Kind::Map;
    entry.key_ = std::move(key);
    return contents_.emplace_back(std::move(entry));
}

Value& Value::Set(std::string key, Value entry) {
    Value* present = Find(key);
    if (!present) return Append(std::move(key), std::move(entry));
    entry.key_ = std::move(key);
    // Assigning in place keeps the entry's position in the map.
    return *present = std::move(entry);
}

void Value::Erase(std::string_view key) {
    std::erase_if(contents_, [key](const Value& entry) { return entry.key_ == key; });
}

std::string Value::origin() const {
    return file ? fmt::format("{}:{}", *file, line) : "baked content";
}

void Value::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}{}{}", origin(), key_, key_.empty() ? "" : ": ", problem));
}

void Value::Expected(std::string_view what) const {
    // Quotes only the first line of a text, cut to 60 characters, to keep the message on one line.
    const std::string found = isText()   ? fmt::format("\"{:.60}\"", text_.substr(0, text_.find('\n')))
                              : isList() ? fmt::format("a list of {}", contents_.size())
                              : isMap()  ? "keys with values"
                                         : "nothing";
    Fail(fmt::format("expected {}, found {}", what, found));
}

} // namespace velk
