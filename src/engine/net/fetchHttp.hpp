#pragma once
// HTTP in the browser, over emscripten_fetch (the browser's own requests, so
// its TLS, its certificate store and its CORS rules apply). The same rules as
// the desktop client: plain http is refused except on loopback, one time
// limit for the whole request, a cap on the body; both end as transport
// failures. Redirects are followed by the browser itself, which never
// leaves https for http on an https page. The browser answers between
// frames; answers wait in a queue for update().
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/net/http.hpp"

struct emscripten_fetch_t;

namespace engine {

struct FetchHttpOptions {
    unsigned long timeoutMs = 15000;
    std::size_t maxBodyBytes = 8u * 1024u * 1024u;
    std::function<void(std::string_view)> log;
};

class FetchHttp : public Http {
public:
    explicit FetchHttp(FetchHttpOptions options = {});
    ~FetchHttp() override;
    FetchHttp(const FetchHttp&) = delete;
    FetchHttp& operator=(const FetchHttp&) = delete;

    HttpRequestId get(const std::string& url, Callback callback, const void* owner = nullptr) override;
    bool cancel(HttpRequestId id) override;
    void cancelOwnedBy(const void* owner) override;
    bool isPending(HttpRequestId id) const override;
    void update() override;
    bool isBusy() const override { return !running_.empty() || !answers_.empty(); }

private:
    struct Running {
        emscripten_fetch_t* fetch = nullptr;
        Callback callback;
        const void* owner = nullptr;
    };
    struct Answer {
        Callback callback;
        const void* owner;
        HttpResponse response;
    };
    static void finished(emscripten_fetch_t* fetch);
    void finish(std::uint64_t id, emscripten_fetch_t* fetch);
    void answerLater(std::uint64_t id, Callback callback, const void* owner, std::string error);

    FetchHttpOptions options_;
    std::uint64_t nextId_ = 1;
    std::map<std::uint64_t, Running> running_;
    std::map<std::uint64_t, Answer> answers_;
};

}  // namespace engine
