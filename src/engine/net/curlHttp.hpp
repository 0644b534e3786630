#pragma once
// HTTP over libcurl's multi interface, polled from update() without ever
// blocking the loop. Only http and https, also for redirects; the system's
// CA store; a time limit per request and a cap on the body.
#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "engine/net/http.hpp"

namespace engine {

struct CurlHttpOptions {
    long timeoutMs = 15000;
    std::size_t maxBodyBytes = 8u * 1024u * 1024u;
    long maxRedirects = 5;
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

private:
    struct Transfer;
    static std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* transfer);
    struct Answer {
        Callback callback;
        const void* owner;
        HttpResponse response;
    };

    std::unique_ptr<Transfer> makeTransfer(const std::string& url);
    void collectFinished();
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
