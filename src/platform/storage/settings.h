#pragma once

#include <string>

namespace velk {

/// What a deployment may set; docs/settings.md describes each key. With the defaults the game contacts no one.
struct Settings {
    std::string consentHost;   ///< "host" or "host:port"; empty records the consent on the device.
    std::string consentCaFile; ///< The certificates to trust for that host; empty trusts the system's.

    std::string adAppKey = "00000000";
    int adsPerHour = 0; ///< How many videos one placement may show in an hour; 0 is no cap.
    std::string secondAdServiceGameId = "0000000";

    std::string packageId = "com.zemlorak.velkorinth";
    std::string privacyLink; ///< Empty opens the page installed with the game.
    std::string storeLink;   ///< The store's details page; "{id}" stands for `packageId`.
    std::string promotionLink;
    std::string promotionLinkOtherPlatform;

    bool reachable = true; ///< Whether the device counts as having a network.

    /// The settings in force. Tests change them in place.
    static Settings& Current();

    /// Puts the file's settings in force. With an empty name it is the data folder's `settings.yaml`, which need not
    /// exist. Throws a StorageError that names the file and the line of a mistake.
    static void Load(const std::string& file = {});

    /// `storeLink` with the package identifier filled in.
    std::string StorePage() const;
};

} // namespace velk
