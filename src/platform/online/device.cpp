/*
 * Gives this installation its random identifiers and keeps them in device.json. CurrentIdentity
 * loads them on first use and holds them in memory; LoadIdentity fills in whatever the file lacks
 * and writes the result back. The advertising identifier is handed out through Online::Later, the
 * device identifier directly.
 */
#include "platform/online/device.h"

#include <fmt/format.h>

#include <random>

#include "platform/online/online.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "platform/storage/settings.h"

namespace velk {
namespace {

struct Identity {
    std::string folder; ///< The installation these belong to.
    std::string deviceId;
    std::string advertisingId;
    bool trackingEnabled = false;
};

/// A version 4 UUID. Not from the game's seeded generator, or two installations could share one.
std::string RandomIdentifier() {
    std::random_device entropy;
    // The count must be from 1 to 32, as a shift by 32 is undefined.
    const auto bits = [&](int count) { return entropy() >> (32 - count); };
    // The literal 4 is the version. 0x8000 | bits(14) lies between 8000 and bfff, which makes the
    // variant digit 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", bits(32), bits(16), bits(12), 0x8000 | bits(14),
                       bits(16), bits(32));
}

std::string StoredOrRandom(const Json& stored) {
    const std::string identifier = stored.AsString().value_or("");
    return identifier.empty() ? RandomIdentifier() : identifier;
}

Identity LoadIdentity() {
    const std::string file = DataFolder::PathOf("device.json");
    const Json stored = Json::ParseOrNull(Files::Read(file).value_or(""));
    const Identity identity{DataFolder::path(), StoredOrRandom(stored["deviceId"]),
                            StoredOrRandom(stored["advertisingId"]),
                            stored["trackingEnabled"].AsBool().value_or(false)};

    const Json complete = Json::Object{{"deviceId", identity.deviceId},
                                       {"advertisingId", identity.advertisingId},
                                       {"trackingEnabled", identity.trackingEnabled}};
    // A file that is already complete is left alone. Without an open folder the identifiers last
    // only in memory.
    if (DataFolder::isOpen() && complete != stored) Files::Write(file, complete.ToIndentedString() + '\n');
    return identity;
}

const Identity& CurrentIdentity() {
    static std::optional<Identity> identity;
    // Another data folder means another installation, so the cached identity is replaced.
    if (!identity || identity->folder != DataFolder::path()) identity = LoadIdentity();
    return *identity;
}

} // namespace

// The house clip needs no network, so only the setting can take the device offline.
bool Device::isReachable() {
    return Settings::Current().reachable;
}

std::string Device::identifier() {
    return CurrentIdentity().deviceId;
}

bool Device::RequestAdvertisingId(AdvertisingIdCallback callback) {
    if (!Online::isRunning()) return false;
    Online::Later([callback = std::move(callback)] {
        // Read when the answer is given, so a folder changed since the request counts.
        callback(CurrentIdentity().advertisingId, CurrentIdentity().trackingEnabled, "");
    });
    return true;
}

} // namespace velk
