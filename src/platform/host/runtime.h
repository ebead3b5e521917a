#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/online/links.h"

namespace velk {

class LogFile;

/// What every host sets up around the scene, for as long as it lives: the data folder, the log, the settings, the
/// random seed and the online services. Its end is the app's orderly end.
class Runtime {
public:
    struct Options {
        std::string dataFolder;   ///< Empty for the player's own.
        std::string settingsFile; ///< Empty for the one in the data folder.
        std::uint64_t seed = 1;
        bool echoLog = false;
        bool clockIsSimulated = false;
        WebLinks::Opener openLink;
    };

    /// Throws, in words for the player, when the game cannot start.
    explicit Runtime(const Options& options);
    ~Runtime();

private:
    std::unique_ptr<LogFile> log;
};

} // namespace velk
