#include "engine/net/fetchHttp.hpp"

#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/net/addressRule.hpp"

namespace engine {

namespace {

// The request's number rides in the fetch's user data: a reply to a
// request that was cancelled (or to a client that is gone) finds no entry.
struct Rider {
    FetchHttp* client;
    std::uint64_t id;
};

std::string failureOf(const emscripten_fetch_t& fetch) {
    if (fetch.readyState == 4 && fetch.status == 0) {
        // The browser says no more than this on purpose: a refused CORS
        // check and a lost connection look the same to the page.
        return "Network error (no reply, or the service does not allow this page's origin)";
    }
    std::string text = fetch.statusText;
    return text.empty() ? "Request failed" : "Request failed: " + text;
}

// Frees the fetch without a call back: emscripten_fetch_close calls the
// error handler of a fetch still under way, from inside the close.
void closeQuietly(emscripten_fetch_t* fetch) {
    delete static_cast<Rider*>(fetch->userData);
    fetch->userData = nullptr;
    fetch->__attributes.onsuccess = nullptr;
    fetch->__attributes.onerror = nullptr;
    emscripten_fetch_close(fetch);
}

}  // namespace

FetchHttp::FetchHttp(FetchHttpOptions options) : options_(std::move(options)) {}

FetchHttp::~FetchHttp() {
    for (auto& [id, running] : running_) closeQuietly(running.fetch);
}

HttpRequestId FetchHttp::get(const std::string& url, Callback callback, const void* owner) {
    const std::uint64_t id = nextId_++;
    if (std::optional<std::string> refused = refusalOf(url)) {
        if (options_.log) options_.log("http: " + *refused);
        answerLater(id, std::move(callback), owner, *refused);
        return HttpRequestId{id};
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = options_.timeoutMs;
    attr.onsuccess = &FetchHttp::finished;
    attr.onerror = &FetchHttp::finished;
    attr.userData = new Rider{this, id};
    emscripten_fetch_t* fetch = emscripten_fetch(&attr, url.c_str());
    if (!fetch) {
        delete static_cast<Rider*>(attr.userData);
        answerLater(id, std::move(callback), owner, "Could not start the request");
        return HttpRequestId{id};
    }
    running_[id] = Running{fetch, std::move(callback), owner};
    return HttpRequestId{id};
}

void FetchHttp::finished(emscripten_fetch_t* fetch) {
    auto* rider = static_cast<Rider*>(fetch->userData);
    rider->client->finish(rider->id, fetch);
}

void FetchHttp::finish(std::uint64_t id, emscripten_fetch_t* fetch) {
    auto found = running_.find(id);
    HttpResponse response;
    if (fetch->status == 0) {
        response.error = failureOf(*fetch);
    } else if (fetch->numBytes > options_.maxBodyBytes) {
        response.error = "Reply larger than " + std::to_string(options_.maxBodyBytes) + " bytes";
    } else {
        response.ok = true;
        response.status = fetch->status;
        if (fetch->data && fetch->numBytes > 0) response.body.assign(fetch->data, fetch->numBytes);
    }
    closeQuietly(fetch);
    if (found == running_.end()) return;
    answers_[id] = Answer{std::move(found->second.callback), found->second.owner, std::move(response)};
    running_.erase(found);
}

void FetchHttp::answerLater(std::uint64_t id, Callback callback, const void* owner, std::string error) {
    HttpResponse response;
    response.error = std::move(error);
    answers_[id] = Answer{std::move(callback), owner, std::move(response)};
}

bool FetchHttp::cancel(HttpRequestId id) {
    if (answers_.erase(id.value) > 0) return true;
    auto found = running_.find(id.value);
    if (found == running_.end()) return false;
    closeQuietly(found->second.fetch);
    running_.erase(found);
    return true;
}

void FetchHttp::cancelOwnedBy(const void* owner) {
    if (!owner) return;
    std::erase_if(answers_, [owner](const auto& entry) { return entry.second.owner == owner; });
    std::vector<std::uint64_t> owned;
    for (const auto& [id, running] : running_)
        if (running.owner == owner) owned.push_back(id);
    for (std::uint64_t id : owned) cancel(HttpRequestId{id});
}

bool FetchHttp::isPending(HttpRequestId id) const {
    return running_.count(id.value) > 0 || answers_.count(id.value) > 0;
}

void FetchHttp::update() {
    // Answers to requests made by the callbacks below wait for the next
    // update; a request cancelled by an earlier callback does not answer.
    const std::uint64_t batchEnd = nextId_;
    while (!answers_.empty() && answers_.begin()->first < batchEnd) {
        Answer answer = std::move(answers_.begin()->second);
        answers_.erase(answers_.begin());
        if (answer.callback) answer.callback(answer.response);
    }
}

}  // namespace engine
