#pragma once

#include <string>
#include <string_view>

#include "platform/core/enum_names.h"
#include "platform/core/event.h"
#include "platform/storage/json.h"

namespace velk {

/// The share service. No network stands behind it: it can post nowhere, and sharing does nothing.
class SocialManager {
public:
    enum class SharePlatform { Facebook = 0, Twitter = 1, Other = 2 };

    static constexpr std::string_view fbPostMesage = "Check out my score on Velkorinth!";
    static constexpr std::string_view twitterPostMessage = fbPostMesage;
    static constexpr std::string_view otherPostMessage = fbPostMesage;
    static constexpr std::string_view fbPostMesageRewarded = "Hey, check out this game, Velkorinth!";
    static constexpr std::string_view twitterPostMessageRewarded = fbPostMesageRewarded;
    static constexpr std::string_view otherPostMessageRewarded = fbPostMesageRewarded;
    static constexpr std::string_view defaultShareImagePath = "share.png";
    static std::string fullLink();
    static std::string fullLinkRewarded() { return fullLink(); }

    Event<SharePlatform, bool> ShareResultEvent;

    bool canUseFB() const { return false; }
    bool canUseTwitter() const { return false; }
    void Share(SharePlatform /*platform*/, bool /*rewarded*/, std::string_view /*imagePath*/) {}
    void ShareToFB(bool /*rewarded*/, std::string_view /*imagePath*/) {}
    void ShareToTwitter(bool /*rewarded*/, std::string_view /*imagePath*/) {}
    void ShareToOther(bool /*rewarded*/, std::string_view /*imagePath*/) {}

    /// The level's time as "01:23.46".
    std::string GetTimeFormatted() const;

    /// Where a network would report back.
    void FBComposerResult(bool success);
    void TwiterComposerResult(bool success);
    void FacebookShareDialogSuccess(const Json::Object& dict);
    void FacebookShareDialogFailed() {}

private:
    void Report(SharePlatform platform, bool success);
};

VELK_ENUM(SocialManager::SharePlatform, Facebook, Twitter, Other)

} // namespace velk
