#pragma once
// A cpp-httplib server on 127.0.0.1, on a port of its own choosing, served
// from a thread of its own; plain or TLS with the test-only certificates of
// tests/support/tls. Handlers that wait poll stopping() so that the server
// stops promptly at the end of a test.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace terco::testing {

class LoopbackServer {
public:
    // Plain http.
    LoopbackServer() : server_(std::make_unique<httplib::Server>()) {}
    // TLS with the named pair from tests/support/tls ("self-signed", "localhost").
    explicit LoopbackServer(const std::string& certificate)
        : server_(std::make_unique<httplib::SSLServer>(tlsFile(certificate + ".pem").c_str(),
                                                       tlsFile(certificate + ".key").c_str())) {}
    ~LoopbackServer() { stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    static std::string tlsFile(const std::string& name) { return std::string(TERCO_TLS_DIR) + "/" + name; }

    httplib::Server& routes() { return *server_; }

    // Binds and serves; false when no port could be had.
    bool start() {
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) return false;
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!server_->is_running() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return server_->is_running();
    }
    void stop() {
        stopping_ = true;
        if (server_) server_->stop();
        if (thread_.joinable()) thread_.join();
    }
    bool stopping() const { return stopping_; }
    int port() const { return port_; }
    // "http://127.0.0.1:PORT" (or https), for a URL's start.
    std::string base(const std::string& scheme = "http", const std::string& host = "127.0.0.1") const {
        return scheme + "://" + host + ":" + std::to_string(port_);
    }
    // Waits up to `ms` while the test is still running.
    void pause(int ms) const {
        for (int waited = 0; waited < ms && !stopping_; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    int port_ = 0;
};

}  // namespace terco::testing
