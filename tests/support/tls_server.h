#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk {

/// A real HTTPS server on loopback, with a self-signed certificate made for the occasion.
class TlsServer {
public:
    struct Request {
        std::string path;
        std::string contentType;
        std::string contentLength;
        std::string body;
    };
    struct Answer {
        int status = 200;
        std::string body;
        std::string location;
    };
    /// Runs on the server's thread. Without an answer the server stays silent for as long as it lives.
    using Handler = std::function<std::optional<Answer>(const Request&)>;

    explicit TlsServer(Handler handler, const std::string& certifiedName = "localhost");
    ~TlsServer();

    /// "localhost:" and the port.
    std::string host() const;
    std::string certificatePem() const;
    std::vector<Request> requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace velk
