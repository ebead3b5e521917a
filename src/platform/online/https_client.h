#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/online/http.h"

namespace velk {

/// Posts over HTTPS only, each request on a thread of its own. It verifies the certificate and the host name, follows
/// no redirect, and gives up on an answer that is too long.
class HttpsClient final : public HttpClient {
public:
    static constexpr std::size_t kLongestAnswer = 64 * 1024;

    /// Trusts only the certificates in `caFile`, or the system's when it is empty.
    explicit HttpsClient(std::string caFile);
    /// Abandons the requests under way.
    ~HttpsClient() override;

    void Post(HttpRequest request, Callback done) override;

    /// Runs the callbacks of finished requests, after waiting up to that long for the oldest one.
    void Deliver(double patienceSeconds);

private:
    struct Exchange;

    std::string caFile;
    std::vector<std::unique_ptr<Exchange>> exchanges;
};

} // namespace velk
