#pragma once

#include <functional>
#include <string>

namespace velk {

/// Opens pages in the player's browser. No link ever passes through a shell.
class WebLinks {
public:
    /// Hands a link to the system, and says whether that worked.
    using Opener = std::function<bool(const std::string& link)>;

    static void SetUp(Opener opener, std::string installedPrivacyPage);

    /// Opens an http or https link. Any other, or an empty one, is only logged: links may come from outside.
    static bool Open(const std::string& link);
    /// Opens the privacy link of the settings, or else the page installed with the game.
    static bool OpenPrivacyPage();
};

} // namespace velk
