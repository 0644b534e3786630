#pragma once
// One asynchronous HTTP GET. The reply is delivered on the main loop, from
// update(), never inside get().
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct HttpResponse {
    int status = 0;     // the server's status code; 0 when no reply came
    std::string body;
    std::string error;  // why no reply came, when !ok
    // A reply arrived, whatever its status: callers that care about the
    // status read it themselves. False on a transport failure (no connection,
    // name or TLS failure, time-out, a body over the size cap).
    bool ok = false;
};

struct HttpRequestId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const HttpRequestId&) const = default;
};

class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    // Starts a GET. `owner`, when given, lets the owner's removal cancel it.
    // A URL the client refuses still answers, with ok false, on the next
    // update.
    virtual HttpRequestId get(const std::string& url, Callback callback, const void* owner = nullptr) = 0;
    // The callback of a cancelled request never runs. False when the request
    // already answered or was cancelled.
    virtual bool cancel(HttpRequestId id) = 0;
    virtual void cancelOwnedBy(const void* owner) = 0;
    virtual bool isPending(HttpRequestId id) const = 0;

    // Called once per frame by the loop; never blocks.
    virtual void update() = 0;
    // Requests under way or answers waiting for update(): an idle loop keeps
    // polling while there are.
    virtual bool isBusy() const { return false; }
};

}  // namespace engine
