#pragma once

#include <string>
#include <string_view>

/// Classes of devices, told apart by the shape of the screen, and the suffixes of picture files made for them.
namespace velk::Zemlorak::Utils {

inline constexpr std::string_view kUnknown = "unknown";
inline constexpr std::string_view kIphone = "iphone";
inline constexpr std::string_view kIpad = "ipad";
inline constexpr std::string_view kIphone5 = "iphone5";

inline constexpr float iphoneRatio = 1.5f;
inline constexpr float ipadRatio = 1.3333334f;
inline constexpr float iphone5Ratio = 1.775f;
inline constexpr float iphone5Ratio169 = 1.7777778f;

std::string_view getDeviceType();
bool isRetinaDevice();
bool isHighResDevice();

/// Such as "~ipad@2x".
std::string getFileNameDeviceSuffix();
std::string stripFileNameDeviceSuffix(std::string fileName);
/// "@1x", "@2x" or "@4x".
std::string NO_USE_getFileNameMultiplierDeviceSuffix();
std::string stripFileNameMultiplierDeviceSuffix(std::string fileName);

/// The text with every occurrence of each part taken out, in the order given.
std::string Without(std::string text, std::initializer_list<std::string_view> parts);

} // namespace velk::Zemlorak::Utils
