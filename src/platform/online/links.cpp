/*
 * Hands links to the opener that SetUp stores and logs how that went. A link given by the caller
 * or the settings has to pass IsWebLink first. The only file link that gets through is the one
 * built here from the installed page's path. Until SetUp provides an opener, nothing can open.
 */
#include "platform/online/links.h"

#include <fmt/format.h>

#include <cctype>
#include <filesystem>

#include "platform/core/log.h"
#include "platform/storage/settings.h"
#include "platform/storage/web_link.h"

namespace velk {
namespace {

WebLinks::Opener systemOpener;
std::string privacyPage;

std::string FileLink(const std::string& path) {
    constexpr std::string_view plain = "/-._~";
    std::string link = "file://";
    for (unsigned char character : std::filesystem::absolute(path).lexically_normal().string()) {
        // Bytes from 0x80 up are escaped whatever the locale makes of them, so a space becomes %20
        // and a two-byte UTF-8 character becomes two escapes.
        const bool isPlain = (character < 0x80 && std::isalnum(character)) || plain.find(character) != plain.npos;
        link += isPlain ? std::string(1, character) : fmt::format("%{:02X}", character);
    }
    return link;
}

bool HandToSystem(const std::string& link) {
    const bool opened = systemOpener && systemOpener(link);
    Log::Info("{} {}", opened ? "Opened the link" : "Could not open the link", link);
    return opened;
}

} // namespace

void WebLinks::SetUp(Opener opener, std::string installedPrivacyPage) {
    systemOpener = std::move(opener);
    privacyPage = std::move(installedPrivacyPage);
}

bool WebLinks::Open(const std::string& link) {
    if (IsWebLink(link)) return HandToSystem(link);
    if (link.empty()) {
        Log::Info("The link is not set, so nothing opens");
    } else {
        Log::Info("The link {:?} is not http or https, so nothing opens", link);
    }
    return false;
}

bool WebLinks::OpenPrivacyPage() {
    const std::string& link = Settings::Current().privacyLink;
    // The installed page serves only for an empty setting. A setting that is no web link goes to
    // Open and is refused there.
    return link.empty() && !privacyPage.empty() ? HandToSystem(FileLink(privacyPage)) : Open(link);
}

} // namespace velk
