/*
 * Decides when the rating prompt may appear and remembers what the player did with it. All state
 * lives in `UserPrefs` under three keys, so the answers outlast a session. A caller asks
 * `CanAskForRating`, reports `DidShowDialogNow` when the dialog appears, and then passes on the
 * player's choice to rate or to refuse.
 */
#include "services/ask_for_rating.h"

#include "app/user_prefs.h"
#include "platform/online/device.h"
#include "platform/online/links.h"
#include "platform/storage/settings.h"

namespace velk {
namespace {

constexpr TimeSpan kPauseBetweenPrompts = TimeSpan::FromHours(48);

void SetAndSave(std::string_view flag) {
    UserPrefs::setBool(flag, true);
    UserPrefs::Save();
}

} // namespace

DateTime AskForRating::GetLastShown() {
    return UserPrefs::getDate(askForRatingKeyLastShown, UtcClock::Now().AddYears(-1));
}

bool AskForRating::DidShowBefore() {
    return UserPrefs::HasKey(askForRatingKeyLastShown);
}

bool AskForRating::DidRate() {
    return UserPrefs::getBool(askForRatingKeyDidRate, false);
}

bool AskForRating::DontAskMeAgain() {
    return UserPrefs::getBool(askForRatingKeyDontAksMeAgain, false);
}

bool AskForRating::CanAskForRating() {
    if (DontAskMeAgain() || DidRate()) return false;
    // A prompt shown on Monday at 10:00 blocks the next one up to and including Wednesday at
    // 10:00.
    return !DidShowBefore() || UtcClock::Now() > GetLastShown() + kPauseBetweenPrompts;
}

void AskForRating::DidShowDialogNow() {
    UserPrefs::setDate(askForRatingKeyLastShown, UtcClock::Now());
}

void AskForRating::RateApp() {
    if (!Device::isReachable()) return;
    // The flag is saved before the store page opens, so it is kept even if the player never
    // returns to the game.
    SetAndSave(askForRatingKeyDidRate);
    WebLinks::Open(getRateURL());
}

void AskForRating::SetDontAksMeAgain() {
    SetAndSave(askForRatingKeyDontAksMeAgain);
}

std::string AskForRating::getRateURL() {
    return Settings::Current().StorePage();
}

} // namespace velk
