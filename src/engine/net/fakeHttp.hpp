#pragma once
// HTTP for tests: canned replies by exact URL, each delivered on the next
// update after the request. Every requested URL is kept so a test can check
// what the app asked for. A URL without a canned reply answers as a refused
// connection.
#include <map>
#include <string>
#include <vector>

#include "engine/net/http.hpp"

namespace engine {

class FakeHttp : public Http {
public:
    void reply(const std::string& url, HttpResponse response) { replies_[url] = std::move(response); }
    // A successful reply with status 200 and this body.
    void replyBody(const std::string& url, std::string body);
    // While held, requests stay pending (a slow server); release to answer
    // them on the next update.
    void hold(bool held) { held_ = held; }

    HttpRequestId get(const std::string& url, Callback callback, const void* owner = nullptr) override;
    bool cancel(HttpRequestId id) override;
    void cancelOwnedBy(const void* owner) override;
    bool isPending(HttpRequestId id) const override;
    void update() override;

    const std::vector<std::string>& requestedUrls() const { return requested_; }
    std::size_t pendingCount() const { return pending_.size(); }

private:
    struct Pending {
        std::string url;
        Callback callback;
        const void* owner;
    };
    HttpResponse responseFor(const std::string& url) const;

    std::map<std::string, HttpResponse> replies_;
    std::map<std::uint64_t, Pending> pending_;
    std::vector<std::string> requested_;
    std::uint64_t nextId_ = 1;
    bool held_ = false;
};

}  // namespace engine
