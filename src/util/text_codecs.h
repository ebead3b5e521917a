#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/date_time.h"
#include "platform/core/math.h"

/// The text forms of stored values. They are the same in every locale.
namespace velk::Zemlorak::Utils {

/// "2.50", with exactly that many decimals.
std::string FloatToString(float number, int decimals);
/// "x;y;z"
std::string Vector3ToString(Vec3 vector, int decimals);
/// "w;x;y;z"
std::string QuaternionToString(Quat quaternion, int decimals);

// Nothing for a malformed text or a number that is not finite. A decimal comma is read like a point.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<Vec3> ParseVector3(std::string_view text);
std::optional<Quat> ParseQuaternion(std::string_view text);

/// Logs a malformed text and gives zero for it.
Vec3 StringToVector3(std::string_view text);
/// Logs a malformed text and gives the identity for it.
Quat StringToQuaternion(std::string_view text);

/// "days,hours,minutes,seconds", and ",milliseconds" if there are any.
std::string EncodeTimeSpan(TimeSpan timeSpan);
/// A malformed text gives false and zero.
bool DecodeTimeSpan(std::string_view encoded, TimeSpan& timeSpan);
std::string EncodeTimeSpanList(const std::vector<TimeSpan>& timeSpanList, char separator);
/// False if any item is malformed; the list holds the sound ones either way.
bool DecodeTimeSpanList(std::string_view encoded, std::vector<TimeSpan>& timeSpanList, char separator);

} // namespace velk::Zemlorak::Utils
