/*
 * Sorts the device into a class by the screen's width over its height, and builds or strips the
 * file name suffixes that go with it. The suffix functions all rest on getDeviceType and
 * isRetinaDevice, so an unknown shape gets no suffix, or "@1x".
 */
#include "util/device_class.h"

#include <fmt/core.h>

#include "platform/core/screen.h"

namespace velk::Zemlorak::Utils {

std::string_view getDeviceType() {
    // Within a tenth of 16:9.
    constexpr float kNarrowestWide = 1.6f, kWidestWide = 1.9555556f;
    const float aspect = Screen::size().x / Screen::size().y;
    // These two shapes must match exactly, as 960 by 640 does; only the wide class has a range.
    if (aspect == iphoneRatio) return kIphone;
    if (aspect == ipadRatio) return kIpad;
    return aspect > kNarrowestWide && aspect < kWidestWide ? kIphone5 : kUnknown;
}

bool isRetinaDevice() {
    const std::string_view type = getDeviceType();
    // The limit depends on the class: a width of 1024 is not enough for an iPad shape, while 960
    // is for an iPhone one.
    return type != kUnknown && Screen::width > (type == kIpad ? 1500 : 500);
}

bool isHighResDevice() {
    return Screen::width > 1366;
}

std::string getFileNameDeviceSuffix() {
    const std::string_view type = getDeviceType();
    return type == kUnknown ? "" : fmt::format("~{}{}", type, isRetinaDevice() ? "@2x" : "");
}

std::string stripFileNameDeviceSuffix(std::string fileName) {
    // "~iphone5" has to go before "~iphone", which would otherwise leave the 5 behind.
    return Without(std::move(fileName), {"@2x", "~ipad", "~iphone5", "~iphone"});
}

std::string NO_USE_getFileNameMultiplierDeviceSuffix() {
    return fmt::format("@{}x", (getDeviceType() == kIpad ? 2 : 1) * (isRetinaDevice() ? 2 : 1));
}

std::string stripFileNameMultiplierDeviceSuffix(std::string fileName) {
    return Without(std::move(fileName), {"@1x", "@2x", "@4x"});
}

std::string Without(std::string text, std::initializer_list<std::string_view> parts) {
    // After a removal the search goes on from the same place, so a match formed across the cut is
    // left: "aabb" without "ab" gives "ab". An empty part is skipped, as it would be found
    // forever.
    for (std::string_view part : parts)
        for (std::size_t at = 0; !part.empty() && (at = text.find(part, at)) != text.npos;) text.erase(at, part.size());
    return text;
}

} // namespace velk::Zemlorak::Utils
