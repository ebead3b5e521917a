/*
 * Turns numbers, vectors, quaternions and time spans into text and back. Composite texts are split
 * at their separator and each part goes through the number parser, so one bad number fails the
 * whole value. The Parse functions report failure by an empty optional, while the StringTo
 * functions wrap them and fall back to a default. Time spans use commas inside, so a list of them
 * needs some other separator.
 */
#include "util/text_codecs.h"

#include <array>
#include <charconv>

#include "platform/core/log.h"
#include "util/rounding.h"

namespace velk::Zemlorak::Utils {
namespace {

/// Keeps empty parts.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    // Each separator closes one part and the rest is added after the loop: "1;;2" gives three
    // parts, and an empty text gives one empty part.
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        parts.push_back(text.substr(0, end));
    parts.push_back(text);
    return parts;
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    // from_chars accepts a minus but no plus, so a single plus is dropped here. "+-5" keeps its
    // plus and fails instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The number must reach the end of the text, so "12px" fails, as do an empty text and a value
    // out of range.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

template <std::size_t Count>
std::optional<std::array<float, Count>> ParseComponents(std::string_view text) {
    const auto parts = Split(text, ';');
    if (parts.size() != Count) return std::nullopt;
    std::array<float, Count> components;
    for (std::size_t i = 0; i < Count; ++i) {
        const auto number = ParseFloat(parts[i]);
        if (!number) return std::nullopt;
        components[i] = *number;
    }
    return components;
}

} // namespace

std::string FloatToString(float number, int decimals) {
    // -0.001 at two decimals rounds to negative zero, which compares equal to 0 and is replaced
    // below. Negative decimals round left of the point: 1234 at -2 gives "1200".
    const float rounded = RoundFloat(number, decimals);
    return fmt::format("{:.{}f}", rounded == 0 ? 0.f : rounded, std::max(decimals, 0)); // Never "-0.00".
}

std::string Vector3ToString(Vec3 vector, int decimals) {
    return fmt::format("{};{};{}", FloatToString(vector.x, decimals), FloatToString(vector.y, decimals),
                       FloatToString(vector.z, decimals));
}

std::string QuaternionToString(Quat quaternion, int decimals) {
    return FloatToString(quaternion.w, decimals) + ";" +
           Vector3ToString({quaternion.x, quaternion.y, quaternion.z}, decimals);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    std::string withPoint(text);
    // "1,5" becomes "1.5", but "1,000.5" becomes "1.000.5" and is refused at the second point.
    std::ranges::replace(withPoint, ',', '.');
    const auto number = ParseWhole<float>(withPoint);
    // from_chars also reads "inf" and "nan", which are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<Vec3> ParseVector3(std::string_view text) {
    const auto components = ParseComponents<3>(text);
    if (!components) return std::nullopt;
    const auto [x, y, z] = *components;
    return Vec3(x, y, z);
}

std::optional<Quat> ParseQuaternion(std::string_view text) {
    const auto components = ParseComponents<4>(text);
    if (!components) return std::nullopt;
    const auto [w, x, y, z] = *components;
    return Quat(w, x, y, z);
}

Vec3 StringToVector3(std::string_view text) {
    const auto vector = ParseVector3(text);
    if (!vector) Log::Info("StringToVector3 Failed:{}", text);
    return vector.value_or(Vec3());
}

Quat StringToQuaternion(std::string_view text) {
    const auto quaternion = ParseQuaternion(text);
    if (!quaternion) Log::Info("StringToQuaternion Failed:{}", text);
    return quaternion.value_or(Quat());
}

std::string EncodeTimeSpan(TimeSpan timeSpan) {
    std::string text =
        fmt::format("{},{},{},{}", timeSpan.days(), timeSpan.hours(), timeSpan.minutes(), timeSpan.seconds());
    if (timeSpan.milliseconds() != 0) text += fmt::format(",{}", timeSpan.milliseconds());
    return text;
}

bool DecodeTimeSpan(std::string_view encoded, TimeSpan& timeSpan) {
    // Cleared first, so that each early return leaves zero behind.
    timeSpan = {};
    auto fields = Split(encoded, ',');
    if (fields.size() < 4) return false;
    // A text of more than five fields is read by its first four alone, without milliseconds.
    if (fields.size() > 5) fields.resize(4);

    std::array<int, 5> values{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto value = ParseInt(fields[i]);
        if (!value) return false;
        values[i] = *value;
    }
    // With four fields the milliseconds keep their initial 0.
    const auto [days, hours, minutes, seconds, milliseconds] = values;
    timeSpan = {days, hours, minutes, seconds, milliseconds};
    return true;
}

std::string EncodeTimeSpanList(const std::vector<TimeSpan>& timeSpanList, char separator) {
    std::string text;
    for (TimeSpan timeSpan : timeSpanList) {
        if (!text.empty()) text += separator;
        text += EncodeTimeSpan(timeSpan);
    }
    return text;
}

bool DecodeTimeSpanList(std::string_view encoded, std::vector<TimeSpan>& timeSpanList, char separator) {
    timeSpanList.clear();
    bool allSound = true;
    for (std::string_view item : Split(encoded, separator)) {
        // Empty items, as from a trailing separator, are no error, so an empty text gives an empty
        // list and true.
        if (item.empty()) continue;
        if (TimeSpan timeSpan; DecodeTimeSpan(item, timeSpan))
            timeSpanList.push_back(timeSpan);
        else
            allSound = false;
    }
    return allSound;
}

} // namespace velk::Zemlorak::Utils
