/*
 * Posts a consent record as JSON and turns whatever happens into one of two outcomes, `Success`
 * with a record or `Fail` without one. `Send` starts the request, `OnOperationCompleted` judges
 * the answer, and both report through `Finish`. The caller's consent callback travels along
 * untouched, so the receiver of the outcome can answer the right caller without keeping a list.
 */
#include "services/gdpr/backend_call.h"

#include "platform/online/online.h"
#include "platform/storage/json.h"
#include "services/gdpr/config.h"
#include "services/gdpr/logger.h"

namespace velk::GDPR {
namespace {

constexpr int kTimeoutSeconds = 10;
constexpr int kHttpOk = 200;

} // namespace

std::optional<BackendCall::BackendResponse> BackendCall::BackendResponse::Parse(std::string_view body) {
    const Json json = Json::ParseOrNull(body);
    const std::optional<int> status = json["Status"].AsInt();
    const Json& record = json["ConsentData"];
    const auto consentData = GDPR::ConsentData::FromJson(record);
    // An absent or null record is acceptable, as in an answer that only reports a failure. A
    // record that is there but cannot be read spoils the whole answer, as does a missing status.
    if (!status || (!consentData && !record.isNull())) return std::nullopt;
    return BackendResponse{static_cast<BackendResponseStatus>(*status), json["Message"].AsString().value_or(""),
                           consentData};
}

void BackendCall::Send(const ConsentData& consentData, BackendCallResponse OnResponse,
                       ConsentResponse consentCallback) {
    BackendCall call;
    call.OnResponse = std::move(OnResponse);
    call.consentCallback = std::move(consentCallback);

    HttpClient* backend = Online::consentBackend();
    // Without a client the caller still hears of the failure, before `Send` returns.
    if (!backend) return call.Finish(Status::Fail, std::nullopt);
    try {
        backend->Post(PostJson(Config::GetBackendURL(), consentData.ToJson()),
                      [call](const HttpResponse& answer) { call.OnOperationCompleted(answer); });
    } catch (const std::exception&) {
        call.Finish(Status::Fail, std::nullopt);
    }
}

HttpRequest BackendCall::PostJson(std::string url, std::string json) {
    return {std::move(url), {{"Content-Type", "application/json"}}, std::move(json), kTimeoutSeconds};
}

void BackendCall::OnOperationCompleted(const HttpResponse& answer) const {
    Logger::Log("BackendCall", "OnOperationCompleted", "received:" + answer.body);
    if (answer.status != kHttpOk) return Finish(Status::Fail, std::nullopt);

    const std::optional<BackendResponse> response = BackendResponse::Parse(answer.body);
    if (!response) Log::Error("Backend response could not be parsed: {}", answer.body);
    // A success without a record counts as a failure, since there would be nothing to store as
    // proof of consent. A status number unknown to the enum fails here too.
    if (response && response->Status == BackendResponseStatus::Success && response->ConsentData) {
        Finish(Status::Success, response->ConsentData);
    } else {
        Finish(Status::Fail, std::nullopt);
    }
}

void BackendCall::Finish(Status status, const std::optional<ConsentData>& consentData) const {
    if (OnResponse) OnResponse(status, consentData, consentCallback);
}

} // namespace velk::GDPR
