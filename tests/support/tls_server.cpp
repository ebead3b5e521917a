/*
 * Serves HTTPS on a free loopback port from a thread of its own, with a key and certificate
 * generated on construction. Each POST is recorded and then passed to the test's handler, whose
 * answer is sent back; without an answer the request is held until the server is destroyed. The
 * constructor returns once the server is listening, and the destructor releases held requests
 * before it stops the thread.
 */
#include "support/tls_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <future>

namespace velk {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

// Makes a certificate that is its own issuer, valid from a day ago until a day ahead, so a small
// difference between clocks does not matter. The caller keeps the key.
Certificate SelfSigned(EVP_PKEY* key, const std::string& name) {
    constexpr long kDay = 24 * 60 * 60;
    Certificate certificate(X509_new(), X509_free);
    X509* x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    X509_gmtime_adj(X509_getm_notBefore(x509), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(x509), kDay);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0);
    X509_set_issuer_name(x509, X509_get_subject_name(x509));
    X509_set_pubkey(x509, key);
    // Clients match the host against this alternative name rather than the common name.
    X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("DNS:" + name).c_str());
    X509_add_ext(x509, names, -1);
    // Adding the extension stored a copy, so this one is still ours to free.
    X509_EXTENSION_free(names);
    // The signature covers the fields set above, so it has to come last.
    X509_sign(x509, key, EVP_sha256());
    return certificate;
}

} // namespace

// The order of the members matters: the certificate is signed with the key, and the server is
// built from both. The thread is declared last, so it is the first to be destroyed.
struct TlsServer::State {
    explicit State(const std::string& name) : certificate(SelfSigned(key.get(), name)) {}

    Key key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    Certificate certificate;
    httplib::SSLServer server{certificate.get(), key.get()};
    int port = server.bind_to_any_port("127.0.0.1");
    std::promise<void> ending;
    // Shared, because several held requests may wait for the same end.
    std::shared_future<void> ended = ending.get_future();
    std::mutex mutex;
    std::vector<Request> requests;
    std::jthread thread;
};

TlsServer::TlsServer(Handler handler, const std::string& certifiedName)
    : state(std::make_unique<State>(certifiedName)) {
    ::setenv("no_proxy", "localhost", 1);
    const auto serve = [this, handler](const httplib::Request& in, httplib::Response& out) {
        const Request request{in.path, in.get_header_value("Content-Type"), in.get_header_value("Content-Length"),
                              in.body};
        {
            // The lock is released before the handler runs, so a slow or silent answer does not
            // block requests(). A request that gets no answer has still been recorded.
            const std::scoped_lock lock(state->mutex);
            state->requests.push_back(request);
        }
        const std::optional<Answer> answer = handler(request);
        // The response is not sent until this function returns, so the client hears nothing while
        // it waits here.
        if (!answer) return state->ended.wait();
        out.status = answer->status;
        out.set_content(answer->body, "application/json");
        if (!answer->location.empty()) out.set_header("Location", answer->location);
    };
    state->server.Post(".*", serve);
    state->thread = std::jthread([this] { state->server.listen_after_bind(); });
    // Stopping a server that has not begun to listen would be missed.
    while (!state->server.is_running()) std::this_thread::yield();
}

TlsServer::~TlsServer() {
    // Comes before the stop, since the server's thread does not finish while a worker is still
    // held in a request.
    state->ending.set_value();
    state->server.stop();
    state->thread.join();
}

std::string TlsServer::host() const {
    // Gives the name instead of the address, to match the name that the certificate bears by
    // default.
    return "localhost:" + std::to_string(state->port);
}

std::string TlsServer::certificatePem() const {
    const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(memory.get(), state->certificate.get());
    char* text = nullptr;
    const long length = BIO_get_mem_data(memory.get(), &text);
    // The text belongs to the memory buffer and has no terminator, so it is copied by length
    // before the buffer is freed.
    return std::string(text, static_cast<std::size_t>(length));
}

std::vector<TlsServer::Request> TlsServer::requests() const {
    const std::scoped_lock lock(state->mutex);
    return state->requests;
}

} // namespace velk
