#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/online/http.h"
#include "services/gdpr/consent_data.h"

namespace velk::GDPR {

enum class ConsentStatus { success = 0, fail = 1 };

/// Hears how a question to the consent module ended. It may always be empty.
using ConsentResponse = std::function<void(ConsentStatus status)>;

/// One consent record on its way to the backend. Also known as `DataProtection::BackendCall`.
class BackendCall {
public:
    enum class Status { Success = 1, Fail = 2 };
    enum class BackendResponseStatus { Success = 0, Fail = 1 };

    struct BackendResponse {
        BackendResponseStatus Status = BackendResponseStatus::Fail;
        std::string Message;
        std::optional<GDPR::ConsentData> ConsentData;

        static std::optional<BackendResponse> Parse(std::string_view body);
    };

    using BackendCallResponse = std::function<void(Status status, const std::optional<ConsentData>& consentData,
                                                   const ConsentResponse& OnConsentResponse)>;

    /// Posts the record. The call lives until it has reported to `OnResponse`.
    static void Send(const ConsentData& consentData, BackendCallResponse OnResponse, ConsentResponse consentCallback);
    static HttpRequest PostJson(std::string url, std::string json);

private:
    void OnOperationCompleted(const HttpResponse& answer) const;
    void Finish(Status status, const std::optional<ConsentData>& consentData) const;

    BackendCallResponse OnResponse;
    ConsentResponse consentCallback;
};

} // namespace velk::GDPR
