#pragma once

#include <functional>
#include <string>

namespace velk {

/// What the services may know of this installation. Its identifiers are random, kept in the data folder, and say
/// nothing about the hardware.
class Device {
public:
    using AdvertisingIdCallback =
        std::function<void(const std::string& advertisingId, bool trackingEnabled, const std::string& error)>;

    static bool isReachable();
    static std::string identifier();

    /// Answers in a later frame. False when the request is refused, and no answer will come.
    static bool RequestAdvertisingId(AdvertisingIdCallback callback);
};

} // namespace velk
