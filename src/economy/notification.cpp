/*
 * Holds the rules of a single timed offer: when it is ready, how long it still waits, and what
 * collecting or closing does to it. The wait runs from lastCompleted and lasts as long as the
 * current step of the cooldown ladder. Collecting returns to the first step, while closing moves
 * one step on. One field visitor drives encoding, decoding and the readable dump, so all three
 * share the same field order.
 */
#include "economy/notification.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "economy/counting.h"
#include "economy/stored_text.h"
#include "platform/core/log.h"
#include "util/text_codecs.h"

namespace velk {
namespace {

// Sorted by enum value: ToString uses the value as an index, and Read turns the position back into
// the value.
constexpr std::array<std::string_view, 5> kNames = {"None", "DailyReward", "Facebook", "Twitter", "RewardedAd"};

// A new player meets the daily reward in the first sitting.
constexpr TimeSpan kFirstDailyRewardWait = TimeSpan::FromMinutes(15);

constexpr char kFieldSeparator = ';';
constexpr char kCooldownSeparator = '|';
// These are the name, cooldowns, daily limit and reward, the same terms that Overwrite copies. The
// state after them may be missing from a stored text.
constexpr std::size_t kMandatoryFields = 4;

/// Visits the fields in their stored order for as long as the visitor gives true.
bool ForEachField(auto& offer, auto visit) {
    // This order is the stored format. Moving or inserting a field would make existing texts
    // decode into the wrong members, so a new one belongs at the end.
    return visit("name", offer.name) && visit("cooldowns", offer.cooldowns) && visit("dailyLimit", offer.dailyLimit) &&
           visit("reward", offer.reward) && visit("available", offer.available) &&
           visit("currentCooldown", offer.currentCooldown) && visit("dailyCount", offer.dailyCount) &&
           visit("lastCompleted", offer.lastCompleted) && visit("everAvailable", offer.everAvailable) &&
           visit("everCollected", offer.everCollected) && visit("everClosedOnce", offer.everClosedOnce) &&
           visit("everClosedTwice", offer.everClosedTwice) && visit("everCheated", offer.everCheated);
}

std::string TextOf(NotificationName name) {
    return std::string(ToString(name));
}
std::string TextOf(int number) {
    return std::to_string(number);
}
std::string TextOf(bool flag) {
    return std::string(StoredText::Of(flag));
}
std::string TextOf(DateTime date) {
    return date.ToString();
}
std::string TextOf(const std::vector<TimeSpan>& ladder) {
    return Zemlorak::Utils::EncodeTimeSpanList(ladder, kCooldownSeparator);
}

using StoredText::Read;

bool Read(std::string_view text, NotificationName& name) {
    const auto found = std::ranges::find(kNames, text);
    if (found != kNames.end()) name = static_cast<NotificationName>(found - kNames.begin());
    return found != kNames.end();
}

bool Read(std::string_view text, DateTime& date) {
    const std::optional<DateTime> parsed = DateTime::Parse(text);
    date = parsed.value_or(date);
    return parsed.has_value();
}

bool Read(std::string_view text, std::vector<TimeSpan>& ladder) {
    return Zemlorak::Utils::DecodeTimeSpanList(text, ladder, kCooldownSeparator);
}

// The result is false in every case, so that callers can log and fail in one expression after ||.
bool RefuseText(std::string_view reason) {
    Log::Info("Notification->Decode : {}", reason);
    return false;
}

bool IsOnLadder(const Notification& offer) {
    return offer.currentCooldown >= 0 && offer.currentCooldown < std::ssize(offer.cooldowns);
}

TimeSpan WaitLeft(const Notification& offer) {
    return offer.lastCompleted + offer.GetCooldown() - UtcClock::Now();
}

} // namespace

std::string_view ToString(NotificationName name) {
    return kNames[static_cast<std::size_t>(name)];
}

bool Notification::IsReady() {
    // The reset comes first, or a count from an earlier day would still block the offer today.
    CheckForDailyLimitReset();
    if (dailyLimit > 0 && dailyCount >= dailyLimit) return false;
    // A stored step may lie beyond a ladder that has since become shorter, so it goes back to the
    // first step.
    if (!IsOnLadder(*this)) currentCooldown = 0;
    return cooldowns.empty() || WaitLeft(*this) <= TimeSpan();
}

TimeSpan Notification::GetCooldown() const {
    // everCollected turns true with the first collection, and from then on the ladder applies.
    if (name == NotificationName::DailyReward && !everCollected) return kFirstDailyRewardWait;
    if (cooldowns.empty()) return {};
    return cooldowns[IsOnLadder(*this) ? currentCooldown : 0];
}

std::string Notification::TimeUntilActive() const {
    const TimeSpan wait = std::max(WaitLeft(*this), TimeSpan());
    return fmt::format("{:02}:{:02}:{:02}", wait.hours(), wait.minutes(), wait.seconds());
}

int Notification::GetRemainingSeconds() const {
    // Flooring keeps an expired wait below zero: 0.2 seconds past the end gives -1, where plain
    // truncation would give 0.
    return cooldowns.empty() ? 0 : ToCount(std::floor(WaitLeft(*this).totalSeconds()));
}

void Notification::Complete() {
    available = false;
    // This must run while lastCompleted still holds the previous date. After 10 collections
    // yesterday the count goes to 0 and then 1; with today's date already set it would carry on
    // from 10.
    CheckForDailyLimitReset();
    Raise(dailyCount);
    lastCompleted = UtcClock::Now();
    currentCooldown = 0;
}

void Notification::Dismiss() {
    available = false;
    Raise(currentCooldown);
    // Closing on the last step wraps around: a ladder of three steps runs 0, 1, 2 and then 0
    // again.
    if (!IsOnLadder(*this)) currentCooldown = 0;
    lastCompleted = UtcClock::Now();
}

void Notification::CheckForDailyLimitReset() {
    // Calendar dates are compared, not elapsed hours, so a collection shortly before midnight UTC
    // stops counting shortly after it. A default date means the offer was never taken.
    if (lastCompleted != DateTime() && lastCompleted.date() < UtcClock::Now().date()) dailyCount = 0;
}

void Notification::Overwrite(const Notification& newNotification) {
    name = newNotification.name;
    cooldowns = newNotification.cooldowns;
    dailyLimit = newNotification.dailyLimit;
    reward = newNotification.reward;
}

std::string Notification::Encode() const {
    std::string text;
    ForEachField(*this, [&](std::string_view, const auto& value) {
        // The name comes first and is not empty, so even an empty ladder after it gets its
        // separator.
        if (!text.empty()) text += kFieldSeparator;
        text += TextOf(value);
        return true;
    });
    return text;
}

bool Notification::Decode(std::string_view encoded) {
    if (encoded.empty()) return RefuseText("encoded is empty");
    const auto fields = StoredText::Split(encoded, kFieldSeparator);
    std::size_t next = 0;
    return ForEachField(*this, [&](std::string_view fieldName, auto& value) {
        const std::size_t index = next++;
        if (index < fields.size())
            return Read(fields[index], value) || RefuseText(fmt::format("could not decode {}", fieldName));
        // A text of four fields is accepted and leaves the state as it was; one of three is
        // refused at index 3.
        return index >= kMandatoryFields || RefuseText(fmt::format("mandatory value not found at index {}", index));
    });
}

std::string Notification::ToString() const {
    std::string text = "Notification:";
    ForEachField(*this, [&](std::string_view fieldName, const auto& value) {
        text += fmt::format("\n\t{}: {}", fieldName, TextOf(value));
        return true;
    });
    return text;
}

Notifications MakeNotifications(std::initializer_list<Notification> offers) {
    Notifications shared;
    for (const Notification& offer : offers) shared.push_back(std::make_shared<Notification>(offer));
    return shared;
}

std::shared_ptr<Notification> FindNotification(const Notifications& offers, NotificationName name) {
    // The projection reads through each pointer, so the list must not hold null entries. Of two
    // offers with the same name the first is found.
    const auto found = std::ranges::find(offers, name, &Notification::name);
    return found == offers.end() ? nullptr : *found;
}

} // namespace velk
