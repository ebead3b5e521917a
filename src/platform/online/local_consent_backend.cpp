/*
 * Answers a consent post without a network: the body is parsed, stored with the time of recording,
 * and the outcome returned as JSON. All of it, the write included, waits for Online::Later, so
 * `done` is never called from inside Post, and not at all if the services end first.
 */
#include "platform/online/local_consent_backend.h"

#include "platform/core/date_time.h"
#include "platform/online/online.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"

namespace velk {
namespace {

Json Refusal(const char* reason) {
    return Json::Object{{"Status", 1}, {"Message", reason}};
}

Json Record(const std::string& body) {
    const std::optional<Json> consent = Json::Parse(body);
    if (!consent || !consent->AsObject()) return Refusal("Not a consent record");

    const Json entry = Json::Object{{"Recorded", UtcClock::Now().ToString()}, {"ConsentData", *consent}};
    if (!Files::Write(DataFolder::PathOf("consent.json"), entry.ToIndentedString() + '\n')) {
        return Refusal("Could not be recorded on this device");
    }
    return Json::Object{{"Status", 0}, {"Message", "Recorded on this device"}, {"ConsentData", *consent}};
}

} // namespace

void LocalConsentBackend::Post(HttpRequest request, Callback done) {
    Online::Later([body = std::move(request.body), done = std::move(done)] {
        // A refusal also travels as 200; only "Status" in the body tells it apart, 1 against 0.
        done({.status = 200, .body = Record(body).ToString()});
    });
}

} // namespace velk
