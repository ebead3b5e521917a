/*
 * Turns JSON text into Json values and back, with nlohmann::json as parser and printer. Parse has
 * the library build a tree of nodes, with a limit on the depth, and FromNode copies it; JsonWriter
 * goes the other way by visiting the variant. The ordered node type keeps members in the order
 * they were written. The As functions give nothing when the value is of another kind.
 */
#include "platform/storage/json.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>

namespace velk {
namespace {

using Node = nlohmann::ordered_json;

// Copying a value recurses, so a hostile text must not choose the depth.
constexpr int kDeepestNesting = 64;

// Thrown through the parser to leave it early, and caught in Parse.
struct NestsTooDeep {};

Json FromNode(const Node& node) {
    if (node.is_boolean()) return node.get<bool>();
    // Must come before the integer test, which is true for unsigned numbers too.
    // 9223372036854775808 is one too large for the signed type and becomes a double.
    if (node.is_number_unsigned() && !std::in_range<std::int64_t>(node.get<std::uint64_t>())) return node.get<double>();
    if (node.is_number_integer()) return node.get<std::int64_t>();
    if (node.is_number_float()) return node.get<double>();
    if (node.is_string()) return node.get<std::string>();
    if (node.is_array()) {
        Json::Array items;
        for (const Node& item : node) items.push_back(FromNode(item));
        return items;
    }
    if (node.is_object()) {
        Json::Object members;
        for (const auto& [name, member] : node.items()) members.emplace_back(name, FromNode(member));
        return members;
    }
    return {};
}

// Widening 0.1f directly gives 0.10000000149011612, which would end up in the text. Its shortest
// form "0.1", read as a double, gives 0.1.
double ShortestEquivalent(float number) {
    const std::string digits = fmt::format("{}", number);
    double widened = number;
    std::from_chars(digits.data(), digits.data() + digits.size(), widened);
    return widened;
}

} // namespace

struct JsonWriter {
    static std::string Write(const Json& json, int indent) {
        // Bytes that are not valid UTF-8 are replaced; by default the library would throw. An
        // indent of -1 puts everything on one line.
        return ToNode(json).dump(indent, ' ', false, Node::error_handler_t::replace);
    }

    static Node ToNode(const Json& json) { return std::visit(JsonWriter(), json.value); }

    Node operator()(std::monostate) const { return nullptr; }
    // Takes bool, integer, double and string. Arrays and objects go to the overloads below, which
    // win because they are not templates.
    Node operator()(const auto& scalar) const { return scalar; }

    Node operator()(const Json::Array& items) const {
        // Made as an array from the start, because an empty default node would be written as null.
        Node node = Node::array();
        for (const Json& item : items) node.push_back(ToNode(item));
        return node;
    }

    Node operator()(const Json::Object& members) const {
        Node node = Node::object();
        // If a name occurs twice, the later value replaces the earlier one.
        for (const auto& [name, member] : members) node[name] = ToNode(member);
        return node;
    }
};

Json::Json(float number) : value(ShortestEquivalent(number)) {}

std::optional<Json> Json::Parse(std::string_view text) {
    const auto limitDepth = [](int depth, Node::parse_event_t, Node&) {
        // Returning false would merely drop the value and parse on, so it takes an exception to
        // stop.
        if (depth > kDeepestNesting) throw NestsTooDeep();
        return true;
    };
    try {
        return FromNode(Node::parse(text, limitDepth));
    } catch (const Node::exception&) {
        return std::nullopt;
    } catch (const NestsTooDeep&) {
        return std::nullopt;
    }
}

// Unreadable text and the text "null" give the same result here; Parse tells them apart.
Json Json::ParseOrNull(std::string_view text) {
    if (std::optional<Json> parsed = Parse(text)) return std::move(*parsed);
    return {};
}

std::string Json::ToString() const {
    return JsonWriter::Write(*this, -1);
}

std::string Json::ToIndentedString() const {
    return JsonWriter::Write(*this, 2);
}

std::optional<bool> Json::AsBool() const {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    return std::nullopt;
}

// A number written as 3.0 is held as a double and gives nothing, as does a whole number outside
// the range of int.
std::optional<int> Json::AsInt() const {
    const auto* whole = std::get_if<std::int64_t>(&value);
    if (!whole || !std::in_range<int>(*whole)) return std::nullopt;
    return static_cast<int>(*whole);
}

std::optional<double> Json::AsNumber() const {
    // Whole numbers beyond 2^53 may be rounded.
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<double>(*whole);
    if (const auto* number = std::get_if<double>(&value)) return *number;
    return std::nullopt;
}

std::optional<std::string> Json::AsString() const {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return std::nullopt;
}

// A missing name, or a value that is no object, gives a shared null, so lookups can be chained
// without a check between them. Otherwise the reference points into this object and must not
// outlive it.
const Json& Json::operator[](std::string_view name) const {
    static const Json null;
    if (const Object* members = AsObject()) {
        for (const auto& [memberName, member] : *members) {
            if (memberName == name) return member;
        }
    }
    return null;
}

bool Json::operator==(const Json& other) const {
    // The kinds must match as well, so 1 and 1.0 are not equal, and the order of members counts.
    return value == other.value;
}

} // namespace velk
