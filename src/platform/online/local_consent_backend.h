#pragma once

#include "platform/online/http.h"

namespace velk {

/// Stands in for the consent server when none is set: it keeps the posted record in the data folder's `consent.json`
/// and answers as the server would.
class LocalConsentBackend final : public HttpClient {
public:
    void Post(HttpRequest request, Callback done) override;
};

} // namespace velk
