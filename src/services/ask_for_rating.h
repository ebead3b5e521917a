#pragma once

#include <string>
#include <string_view>

#include "platform/core/date_time.h"

namespace velk {

/// The rules of the rate-this-game prompt.
class AskForRating {
public:
    static constexpr std::string_view askForRatingKeyLastShown = "AskForRatingLastShown";
    static constexpr std::string_view askForRatingKeyDidRate = "AskForRatingDidRate";
    /// "Aks" is how players' stores spell it.
    static constexpr std::string_view askForRatingKeyDontAksMeAgain = "AskForRatingDontAksMeAgain";

    /// A year ago when no readable date is stored.
    static DateTime GetLastShown();
    static bool DidShowBefore();
    static bool DidRate();
    static bool DontAskMeAgain();
    /// At most every 48 hours, until the player has rated or refused.
    static bool CanAskForRating();

    static void DidShowDialogNow();
    /// Opens the store page and never asks again. Does nothing without a network.
    static void RateApp();
    static void SetDontAksMeAgain();
    static std::string getRateURL();
};

} // namespace velk
