#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace velk {

/// A JSON value. An object keeps its members in order: `Json(Json::Object{{"level", 7}, {"done", true}})`.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    /// Null.
    Json() = default;
    Json(bool flag) : value(flag) {}
    Json(int number) : value(std::int64_t{number}) {}
    Json(std::int64_t number) : value(number) {}
    /// Keeps the digits a person would write: 0.1f stays 0.1.
    Json(float number);
    Json(double number) : value(number) {}
    Json(const char* text) : value(std::string(text)) {}
    Json(std::string_view text) : value(std::string(text)) {}
    Json(std::string text) : value(std::move(text)) {}
    Json(Array items) : value(std::move(items)) {}
    Json(Object members) : value(std::move(members)) {}

    /// Nothing when the text is not JSON or nests unreasonably deep.
    static std::optional<Json> Parse(std::string_view text);
    /// The same for a caller to whom a damaged text is as good as "null".
    static Json ParseOrNull(std::string_view text);
    /// On one line, without blanks.
    std::string ToString() const;
    /// One member a line.
    std::string ToIndentedString() const;

    bool isNull() const { return std::holds_alternative<std::monostate>(value); }
    /// Each of these gives nothing for a value of another type.
    std::optional<bool> AsBool() const;
    /// Only a number written without a fraction that fits an int.
    std::optional<int> AsInt() const;
    std::optional<double> AsNumber() const;
    std::optional<std::string> AsString() const;
    const Array* AsArray() const { return std::get_if<Array>(&value); }
    const Object* AsObject() const { return std::get_if<Object>(&value); }

    /// The member of that name; null when there is none or this is no object.
    const Json& operator[](std::string_view name) const;
    bool operator==(const Json& other) const;

private:
    friend struct JsonWriter;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value;
};

} // namespace velk
