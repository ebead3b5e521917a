#pragma once

#include <functional>
#include <string>

#include "platform/online/links.h"

namespace velk {

class HttpClient;

/// Runs the online services. Their answers all arrive on the main thread, inside a frame.
class Online {
public:
    struct Options {
        std::string resourcesFolder; ///< Holds the privacy page.
        WebLinks::Opener openLink;   ///< Without one, links are only logged.
        /// On a simulated clock a frame takes no time, so each waits its own length for a request that is under way.
        bool clockIsSimulated = false;
    };

    /// Call once the data folder is open, the settings are loaded and the scene exists.
    /// The services end with the scene.
    static void Start(Options options);
    static bool isRunning();

    /// The server that the settings name, or else its stand-in on the device. Null while the services are not running.
    static HttpClient* consentBackend();

    /// Runs the task in the next frame. It is dropped when the services are not running, or end before then.
    static void Later(std::function<void()> task);
};

} // namespace velk
