/*
 * Plays the server for tests: get records the URL and queues the request, and update answers the
 * queue in id order from the canned replies. The reply is looked up at delivery, so a test may
 * still set or change it after the request was made.
 */
#include "engine/net/fakeHttp.hpp"

namespace engine {

void FakeHttp::replyBody(const std::string& url, std::string body) {
    HttpResponse response;
    response.status = 200;
    response.body = std::move(body);
    response.ok = true;
    reply(url, std::move(response));
}

HttpRequestId FakeHttp::get(const std::string& url, Callback callback, const void* owner) {
    requested_.push_back(url);
    std::uint64_t id = nextId_++;
    pending_[id] = Pending{url, std::move(callback), owner};
    return HttpRequestId{id};
}

bool FakeHttp::cancel(HttpRequestId id) { return pending_.erase(id.value) > 0; }

void FakeHttp::cancelOwnedBy(const void* owner) {
    // Null stands for "no owner" and must not match the requests made without one.
    if (!owner) return;
    std::erase_if(pending_, [owner](const auto& entry) { return entry.second.owner == owner; });
}

bool FakeHttp::isPending(HttpRequestId id) const { return pending_.count(id.value) > 0; }

HttpResponse FakeHttp::responseFor(const std::string& url) const {
    auto found = replies_.find(url);
    if (found != replies_.end()) return found->second;
    HttpResponse refused;
    refused.error = "Couldn't connect to server";
    return refused;
}

void FakeHttp::update() {
    if (held_) return;
    // Requests made by the callbacks below answer on the next update; one
    // cancelled by an earlier callback of this batch does not answer at all.
    const std::uint64_t batchEnd = nextId_;
    while (!pending_.empty() && pending_.begin()->first < batchEnd) {
        // Taken out of the map before the call, so the callback can start or cancel requests and
        // finds its own no longer pending.
        Pending request = std::move(pending_.begin()->second);
        pending_.erase(pending_.begin());
        if (request.callback) request.callback(responseFor(request.url));
    }
}

}  // namespace engine
