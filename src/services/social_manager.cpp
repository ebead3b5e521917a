/*
 * Turns the callbacks of the share composers into one ShareResultEvent, and supplies the store
 * link and the level time as text. Each success or failure that is handled here is logged and then
 * goes through Report.
 */
#include "services/social_manager.h"

#include "app/globals.h"
#include "economy/stored_text.h"
#include "platform/core/log.h"
#include "platform/storage/settings.h"
#include "play/game.h"
#include "util/rounding.h"

namespace velk {

std::string SocialManager::fullLink() {
    return Settings::Current().StorePage();
}

std::string SocialManager::GetTimeFormatted() const {
    int minutes = 0, seconds = 0, hundredths = 0;
    Zemlorak::Utils::GetSplitedTime(Game::levelTime(), minutes, seconds, hundredths);
    return fmt::format("{:02}:{:02}.{:02}", minutes, seconds, hundredths);
}

void SocialManager::FBComposerResult(bool success) {
    Log::Info("FB Composer success : {}", StoredText::Of(success));
    Report(SharePlatform::Facebook, success);
}

void SocialManager::TwiterComposerResult(bool success) {
    Log::Info("Twitter Composer success : {}", StoredText::Of(success));
    Report(SharePlatform::Twitter, success);
}

// The call itself means success, so the dictionary is not read.
void SocialManager::FacebookShareDialogSuccess(const Json::Object&) {
    Log::Info("FacebookShareDialogSuccess");
    Report(SharePlatform::Facebook, true);
}

void SocialManager::Report(SharePlatform platform, bool success) {
    // Reset before the event is raised, so listeners already find the reason cleared.
    Globals::appBackgroundReason = AppBackgroundReason::Unknown;
    ShareResultEvent.Raise(platform, success);
}

} // namespace velk
