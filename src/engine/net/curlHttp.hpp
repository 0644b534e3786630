#pragma once
// HTTP over libcurl's multi interface, polled from update() without ever
// blocking the loop. Peers are verified (certificate and host name) against
// the system's CA store; plain http is refused except on loopback, and every
// redirect is checked by the same rule before it is followed (see
// addressRule.hpp). A time limit for the whole request, redirects included,
// and a cap on the body; both end as transport failures.
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/http.hpp"

namespace engine {

struct CurlHttpOptions {
    long timeoutMs = 15000;  // from get() to the reply, redirects included
    std::size_t maxBodyBytes = 8u * 1024u * 1024u;
    int maxRedirects = 5;
    std::string caFile;  // empty: the system's certificate store
    // Where refused addresses are reported; none: nowhere.
    std::function<void(std::string_view)> log;
};

class CurlHttp : public Http {
public:
    explicit CurlHttp(CurlHttpOptions options = {});
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    HttpRequestId get(const std::string& url, Callback callback, const void* owner = nullptr) override;
    bool cancel(HttpRequestId id) override;
    void cancelOwnedBy(const void* owner) override;
    bool isPending(HttpRequestId id) const override;
    void update() override;
    bool isBusy() const override { return !running_.empty() || !answers_.empty(); }

private:
    struct Transfer;
    static std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* transfer);
    struct Answer {
        Callback callback;
        const void* owner;
        HttpResponse response;
    };

    bool startHop(Transfer& transfer, const std::string& url);
    void collectFinished();
    void finish(Transfer& transfer, HttpResponse response);
    void refuse(const std::string& why);
    void deliverAnswers();
    void answerLater(std::uint64_t id, Callback callback, const void* owner, std::string error);
    void release(Transfer& transfer);

    CurlHttpOptions options_;
    void* multi_ = nullptr;  // a CURLM*, kept opaque so users need no curl headers
    std::uint64_t nextId_ = 1;
    std::map<std::uint64_t, std::unique_ptr<Transfer>> running_;
    std::map<std::uint64_t, Answer> answers_;
};

}  // namespace engine
