/*
 * Runs GET requests on one curl multi handle and hands their results to callbacks from update(). A
 * request that starts waits in running_ until collectFinished() turns its outcome into an entry in
 * answers_; one that cannot start goes straight to answers_. deliverAnswers() then empties that
 * map, so no callback runs inside get(). Redirects reuse the same Transfer with a new easy handle,
 * keeping its id, deadline and callback.
 */
#include "engine/net/curlHttp.hpp"

#include <curl/curl.h>

#include <algorithm>

#include "engine/net/addressRule.hpp"

namespace engine {

using Clock = std::chrono::steady_clock;

// State of one request across all its hops. Curl holds raw pointers to this object and its error
// buffer, so it must stay at one address while a handle exists; running_ therefore keeps it by
// unique_ptr.
struct CurlHttp::Transfer {
    std::uint64_t id = 0;
    CURL* easy = nullptr;
    std::string url;  // of the current hop
    int redirects = 0;
    Clock::time_point deadline;
    std::string body;
    std::size_t maxBodyBytes = 0;
    bool overCap = false;
    char errorText[CURL_ERROR_SIZE] = {};
    Callback callback;
    const void* owner = nullptr;
};

namespace {

CURLM* asMulti(void* handle) { return static_cast<CURLM*>(handle); }

bool isRedirect(long status) { return status >= 300 && status < 400; }

}  // namespace

std::size_t CurlHttp::appendBody(char* data, std::size_t size, std::size_t count, void* userdata) {
    auto* transfer = static_cast<Transfer*>(userdata);
    const std::size_t bytes = size * count;
    // A body of exactly the cap passes. With a cap of 10 and 8 bytes held, 4 more would make 12,
    // so the chunk is dropped and the flag tells collectFinished() why curl stopped.
    if (transfer->body.size() + bytes > transfer->maxBodyBytes) {
        transfer->overCap = true;
        return 0;  // makes curl abort the transfer
    }
    transfer->body.append(data, bytes);
    return bytes;
}

CurlHttp::CurlHttp(CurlHttpOptions options) : options_(std::move(options)) {
    // Without libcurl every request answers "HTTP client not available".
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return;
    multi_ = curl_multi_init();
    // Balances the successful global init here, because the destructor does so only when multi_ is
    // set.
    if (!multi_) curl_global_cleanup();
}

CurlHttp::~CurlHttp() {
    // Easy handles have to leave the multi handle before it is cleaned up.
    for (auto& [id, transfer] : running_) release(*transfer);
    running_.clear();
    if (multi_) {
        curl_multi_cleanup(asMulti(multi_));
        curl_global_cleanup();
    }
}

// One request or one redirect of it, on a fresh easy handle. Redirects are
// not left to curl: each target is checked by the address rule first.
bool CurlHttp::startHop(Transfer& transfer, const std::string& url) {
    // Drops the previous hop's handle, and below its body and error, so nothing of a redirect
    // reply reaches the final answer.
    release(transfer);
    transfer.url = url;
    transfer.body.clear();
    transfer.overCap = false;
    transfer.errorText[0] = '\0';
    transfer.easy = curl_easy_init();
    if (!transfer.easy) return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(transfer.deadline - Clock::now());
    // The deadline covers all hops: if the first used 4000 of 15000 ms, the next gets 11000. At
    // least 1 is passed, since curl reads a timeout of 0 as no limit.
    const long timeLeftMs = std::max<long>(1, static_cast<long>(left.count()));
    transfer.maxBodyBytes = options_.maxBodyBytes;
    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeLeftMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeLeftMs);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 makes curl require that the certificate names the host.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, options_.caFile.c_str());
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS, CURLPROTO_HTTP | CURLPROTO_HTTPS);
#endif
    // Lets curl give up early on a reply that announces too large a size; appendBody() counts the
    // bytes that really arrive.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    if (curl_multi_add_handle(asMulti(multi_), easy) != CURLM_OK) {
        release(transfer);
        return false;
    }
    return true;
}

void CurlHttp::refuse(const std::string& why) {
    if (options_.log) options_.log("http: " + why);
}

HttpRequestId CurlHttp::get(const std::string& url, Callback callback, const void* owner) {
    const std::uint64_t id = nextId_++;
    if (!multi_) {
        answerLater(id, std::move(callback), owner, "HTTP client not available");
        return HttpRequestId{id};
    }
    if (std::optional<std::string> refused = refusalOf(url)) {
        refuse(*refused);
        answerLater(id, std::move(callback), owner, *refused);
        return HttpRequestId{id};
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->deadline = Clock::now() + std::chrono::milliseconds(options_.timeoutMs);
    if (!startHop(*transfer, url)) {
        answerLater(id, std::move(callback), owner, "Could not start the request");
        return HttpRequestId{id};
    }
    // Moved only after the start succeeded, since the failure branch above still needs the
    // callback.
    transfer->callback = std::move(callback);
    transfer->owner = owner;
    running_[id] = std::move(transfer);
    return HttpRequestId{id};
}

// Queues a failure under the request's own id, so it can be cancelled and is delivered like any
// other answer.
void CurlHttp::answerLater(std::uint64_t id, Callback callback, const void* owner, std::string error) {
    HttpResponse response;
    response.error = std::move(error);
    answers_[id] = Answer{std::move(callback), owner, std::move(response)};
}

// Does nothing without a handle, so it may be called again on a transfer already released. Erasing
// a Transfer does not free its handle; this must come first.
void CurlHttp::release(Transfer& transfer) {
    if (!transfer.easy) return;
    if (multi_) curl_multi_remove_handle(asMulti(multi_), transfer.easy);
    curl_easy_cleanup(transfer.easy);
    transfer.easy = nullptr;
}

bool CurlHttp::cancel(HttpRequestId id) {
    if (answers_.erase(id.value) > 0) return true;
    auto found = running_.find(id.value);
    if (found == running_.end()) return false;
    release(*found->second);
    running_.erase(found);
    return true;
}

void CurlHttp::cancelOwnedBy(const void* owner) {
    // Without this, a null owner would match all requests made without one.
    if (!owner) return;
    std::erase_if(answers_, [owner](const auto& entry) { return entry.second.owner == owner; });
    for (auto it = running_.begin(); it != running_.end();) {
        if (it->second->owner == owner) {
            release(*it->second);
            it = running_.erase(it);
        } else {
            ++it;
        }
    }
}

bool CurlHttp::isPending(HttpRequestId id) const {
    return running_.count(id.value) > 0 || answers_.count(id.value) > 0;
}

void CurlHttp::finish(Transfer& transfer, HttpResponse response) {
    // The id is copied because erasing the entry destroys the transfer; callers must not touch it
    // afterwards.
    const std::uint64_t id = transfer.id;
    answers_[id] = Answer{std::move(transfer.callback), transfer.owner, std::move(response)};
    release(transfer);
    running_.erase(id);
}

void CurlHttp::collectFinished() {
    int stillRunning = 0;
    curl_multi_perform(asMulti(multi_), &stillRunning);
    // Hops to follow once curl's message queue has been read.
    std::vector<std::pair<Transfer*, std::string>> redirects;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(asMulti(multi_), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (!transfer) continue;
        // Copied now, as curl's message is no longer valid once finish() removes the handle.
        const CURLcode result = message->data.result;

        HttpResponse response;
        if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
            const char* location = nullptr;
            curl_easy_getinfo(transfer->easy, CURLINFO_REDIRECT_URL, &location);
            // A 3xx reply without a redirect target, such as 304, is delivered as an ordinary
            // reply.
            if (isRedirect(status) && location) {
                // Curl owns the text and frees it with the handle, which startHop() releases
                // before using the target.
                const std::string target = location;
                // With a limit of 5, five redirects are followed and the sixth ends the request.
                if (transfer->redirects >= options_.maxRedirects) {
                    response.error = "Too many redirects (more than " + std::to_string(options_.maxRedirects) + ")";
                } else if (std::optional<std::string> refused = refusalOfRedirect(transfer->url, target)) {
                    refuse(*refused);
                    response.error = *refused;
                } else {
                    redirects.emplace_back(transfer, target);
                    continue;
                }
            } else {
                response.status = static_cast<int>(status);
                response.body = std::move(transfer->body);
                // Means that a reply came, whatever its status: a 404 is ok too.
                response.ok = true;
            }
        } else if (transfer->overCap || result == CURLE_FILESIZE_EXCEEDED) {
            response.error = "Reply larger than " + std::to_string(options_.maxBodyBytes) + " bytes";
        } else {
            response.error = transfer->errorText[0] ? transfer->errorText : curl_easy_strerror(result);
        }
        finish(*transfer, std::move(response));
    }
    for (auto& [transfer, target] : redirects) {
        ++transfer->redirects;
        if (startHop(*transfer, target)) continue;
        HttpResponse failed;
        failed.error = "Could not follow the redirect to " + target;
        finish(*transfer, std::move(failed));
    }
}

void CurlHttp::deliverAnswers() {
    // Answers to requests made by the callbacks below wait for the next
    // update; a request cancelled by an earlier callback does not answer.
    const std::uint64_t batchEnd = nextId_;
    // Ids are sorted, so checking the first is enough. If nextId_ is 8 and a callback's new
    // request is refused at once, its answer gets id 8 and stays queued.
    while (!answers_.empty() && answers_.begin()->first < batchEnd) {
        Answer answer = std::move(answers_.begin()->second);
        // Erased before the call, since the callback may itself change answers_.
        answers_.erase(answers_.begin());
        if (answer.callback) answer.callback(answer.response);
    }
}

void CurlHttp::update() {
    if (multi_ && !running_.empty()) collectFinished();
    deliverAnswers();
}

}  // namespace engine
