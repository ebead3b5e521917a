#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace velk {

struct HttpRequest {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    int timeoutSeconds = 10; ///< For the whole exchange.
};

struct HttpResponse {
    int status = 0; ///< 0 when no whole answer came.
    std::string body;
    std::string error; ///< Why no whole answer came.
};

/// Something that answers POST requests: a server, or its stand-in on the device.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;

    /// Returns at once. The callback runs once, in a later frame, unless the online services end first.
    virtual void Post(HttpRequest request, Callback done) = 0;
};

} // namespace velk
