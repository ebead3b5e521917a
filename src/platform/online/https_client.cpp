/*
 * Sends POST requests over HTTPS with libcurl, with a worker thread for each. Post starts the
 * worker and keeps an Exchange with the callback and a future; Perform does the blocking transfer
 * on the worker; Deliver collects the finished answers and runs their callbacks on its caller's
 * thread. The task owns its request and a copy of the certificate path, so workers share no data
 * with the client. Destroying the client stops the workers and drops the callbacks not yet
 * delivered.
 */
#include "platform/online/https_client.h"

#include <curl/curl.h>
#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <future>
#include <thread>

namespace velk {
namespace {

// How soon a transfer notices that the game is quitting.
constexpr int kPollMilliseconds = 50;

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};
using Transfer = std::unique_ptr<CURL, Releaser<curl_easy_cleanup>>;
using TransferLoop = std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>>;
using HeaderList = std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>>;

/// Keeps the host's signals for the main thread, and a connection that breaks from killing the game.
void BlockSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    // The mask belongs to the calling thread, so each worker has to call this itself.
    for (int signal : {SIGPIPE, SIGINT, SIGTERM}) sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

HeaderList HeadersOf(const HttpRequest& request) {
    // Without this a long body would wait for the server's permission.
    curl_slist* list = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : request.headers) list = curl_slist_append(list, (name + ": " + value).c_str());
    return HeaderList(list);
}

std::size_t Collect(char* bytes, std::size_t, std::size_t count, void* destination) {
    auto& body = *static_cast<std::string*>(destination);
    // Returning less than `count` makes libcurl fail with CURLE_WRITE_ERROR, which Perform reports
    // as an answer that is too long.
    if (body.size() + count > HttpsClient::kLongestAnswer) return 0;
    body.append(bytes, count);
    return count;
}

void Secure(CURL* transfer, const std::string& caFile) {
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "https");
    // A redirect is not followed; its 3xx status comes back as the answer.
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYHOST, 2L);
    if (caFile.empty()) return;
    curl_easy_setopt(transfer, CURLOPT_CAINFO, caFile.c_str());
    // Turns off the default certificate folder, so that it adds nothing to those in caFile.
    curl_easy_setopt(transfer, CURLOPT_CAPATH, nullptr);
}

CURLcode RunUntilDone(CURL* transfer, const std::stop_token& stop) {
    const TransferLoop loop(curl_multi_init());
    if (!loop || curl_multi_add_handle(loop.get(), transfer) != CURLM_OK) return CURLE_FAILED_INIT;
    int running = 0;
    // The multi interface lets this loop wake every kPollMilliseconds to look at the stop token,
    // where curl_easy_perform would block until the end.
    while (curl_multi_perform(loop.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
        curl_multi_poll(loop.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(loop.get(), &queued);
    // A transfer that was stopped has left no message and counts as aborted. The result is copied
    // here because removing the handle invalidates the message.
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(loop.get(), transfer);
    return result;
}

HttpResponse Perform(const HttpRequest& request, const std::string& caFile, const std::stop_token& stop) {
    std::string body;
    const HeaderList headers = HeadersOf(request);
    const Transfer transfer(curl_easy_init());
    if (!transfer) return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};

    Secure(transfer.get(), caFile);
    curl_easy_setopt(transfer.get(), CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(transfer.get(), CURLOPT_HTTPHEADER, headers.get());
    // libcurl keeps only the pointer, so the request must outlive the transfer. The explicit size
    // lets the body contain zero bytes.
    curl_easy_setopt(transfer.get(), CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(transfer.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(transfer.get(), CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
    curl_easy_setopt(transfer.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &body);

    const CURLcode result = RunUntilDone(transfer.get(), stop);
    if (result == CURLE_WRITE_ERROR) return {.error = "The answer is too long"};
    if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    return {.status = static_cast<int>(status), .body = std::move(body)};
}

} // namespace

struct HttpsClient::Exchange {
    bool WaitFor(double seconds) const {
        return response.wait_for(std::chrono::duration<double>(seconds)) == std::future_status::ready;
    }

    Callback done;
    std::future<HttpResponse> response;
    // Declared last and so destroyed first: its destructor requests a stop and joins the thread
    // while the other members still exist.
    std::jthread worker;
};

HttpsClient::HttpsClient(std::string caFile) : caFile(std::move(caFile)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpsClient::~HttpsClient() {
    // The workers must be joined before the global cleanup, as they use libcurl until they end.
    exchanges.clear();
    curl_global_cleanup();
}

void HttpsClient::Post(HttpRequest request, Callback done) {
    std::packaged_task<HttpResponse(std::stop_token)> task(
        [request = std::move(request), caFile = caFile](const std::stop_token& stop) {
            BlockSignals();
            return Perform(request, caFile, stop);
        });
    Exchange& exchange = *exchanges.emplace_back(std::make_unique<Exchange>());
    exchange.done = std::move(done);
    // Taken before the task moves into the thread, which passes its own stop token as the
    // argument.
    exchange.response = task.get_future();
    exchange.worker = std::jthread(std::move(task));
}

void HttpsClient::Deliver(double patienceSeconds) {
    if (exchanges.empty()) return;
    // The patience is spent on the oldest exchange alone; the loop below only polls. With 0
    // seconds nothing waits.
    exchanges.front()->WaitFor(patienceSeconds);

    // A callback may post again, so the finished ones leave the list first.
    std::vector<std::unique_ptr<Exchange>> finished;
    for (auto& exchange : exchanges) {
        // Moving leaves a null pointer behind, which the erase below removes.
        if (exchange->WaitFor(0)) finished.push_back(std::move(exchange));
    }
    std::erase(exchanges, nullptr);
    for (const auto& exchange : finished) exchange->done(exchange->response.get());
}

} // namespace velk
