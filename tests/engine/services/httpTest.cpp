/*
 * Tests two HTTP clients and the rules for which addresses they may ask. The fake client answers
 * from canned replies, while the curl client talks to real servers on the loopback interface,
 * plain or TLS. With either one a test calls get and then update, and the reply reaches the
 * callback given to get; for curl, fetch repeats update until that happens. Failures take the same
 * path, with ok false and a text in error. The address rules are first checked alone as plain
 * functions, then through the client, on first requests and on redirects.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/net/addressRule.hpp"
#include "engine/net/curlHttp.hpp"
#include "engine/net/fakeHttp.hpp"
#include "support/loopbackServer.hpp"

namespace engine {
namespace {

TEST(FakeHttp, RepliesArriveOnTheNextUpdateNotInsideGet) {
    FakeHttp http;
    // Only a body is registered here, and the reply then reads as status 200.
    http.replyBody("https://liturgia.example/v2/?dia=5&mes=3&ano=2024", "{\"liturgia\":\"x\"}");
    std::vector<HttpResponse> replies;
    http.get("https://liturgia.example/v2/?dia=5&mes=3&ano=2024", [&](const HttpResponse& r) { replies.push_back(r); });
    http.get("https://elsewhere.example/", [&](const HttpResponse& r) { replies.push_back(r); });
    EXPECT_TRUE(replies.empty());
    http.update();
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_TRUE(replies[0].ok);
    EXPECT_EQ(replies[0].status, 200);
    EXPECT_EQ(replies[0].body, "{\"liturgia\":\"x\"}");
    EXPECT_FALSE(replies[1].ok) << "no canned reply answers as a refused connection";
    EXPECT_FALSE(replies[1].error.empty());
    EXPECT_EQ(http.requestedUrls().at(0), "https://liturgia.example/v2/?dia=5&mes=3&ano=2024");
}

// A request can be cancelled once: the second cancel finds nothing and returns false. An owner is
// known only by its address, so a plain int serves as one here.
TEST(FakeHttp, CancelledAndHeldRequestsDoNotAnswer) {
    FakeHttp http;
    int answered = 0;
    int owner = 0;
    HttpRequestId first = http.get("a", [&](const HttpResponse&) { ++answered; });
    http.get("b", [&](const HttpResponse&) { ++answered; }, &owner);
    EXPECT_TRUE(http.cancel(first));
    EXPECT_FALSE(http.cancel(first));
    http.cancelOwnedBy(&owner);
    http.update();
    EXPECT_EQ(answered, 0);

    // While held, a request stays pending through update instead of being answered or lost. The
    // first update after the release delivers it.
    http.hold(true);
    HttpRequestId slow = http.get("c", [&](const HttpResponse&) { ++answered; });
    http.update();
    EXPECT_TRUE(http.isPending(slow));
    http.hold(false);
    http.update();
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(http.isPending(slow));
}

// The set of requests changes while update is running callbacks. A request cancelled by an earlier
// callback must not answer, even though it was due in the same batch. One added by a callback
// waits for the next update, so a callback that keeps asking again cannot trap update in an
// endless round.
TEST(FakeHttp, ACallbackMayCancelALaterRequestOfTheSameBatch) {
    FakeHttp http;
    std::vector<std::string> answered;
    // Declared before the first get because that callback captures it by reference. It receives
    // its id before update runs the callback.
    HttpRequestId second;
    http.get("first", [&](const HttpResponse&) {
        answered.push_back("first");
        http.cancel(second);
        http.get("third", [&](const HttpResponse&) { answered.push_back("third"); });
    });
    second = http.get("second", [&](const HttpResponse&) { answered.push_back("second"); });
    http.update();
    EXPECT_EQ(answered, std::vector<std::string>{"first"});
    http.update();
    EXPECT_EQ(answered, (std::vector<std::string>{"first", "third"}));
}

// A real server on the loopback interface.
class CurlHttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        httplib::Server& routes = server.routes();
        // Echoes the dia parameter, so the body shows whether the query string arrived, both
        // directly and after a redirect.
        routes.Get("/v2/", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content("{\"dia\":\"" + request.get_param_value("dia") + "\"}", "application/json");
        });
        routes.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("nope", "text/plain");
        });
        routes.Get("/redirect", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/v2/?dia=7");
        });
        routes.Get("/redirect-ftp", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("ftp://127.0.0.1/file");
        });
        routes.Get("/redirect-outside", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("http://liturgia.example/v2/");
        });
        routes.Get("/loop", [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/loop"); });
        routes.Get("/big", [](const httplib::Request&, httplib::Response& response) {
            // 9u << 20 is 9 MiB, 1 MiB over the client's cap.
            response.set_content(std::string(9u << 20, 'x'), "text/plain");
        });
        routes.Get("/big-chunked", [](const httplib::Request&, httplib::Response& response) {
            // A chunked reply carries no total length, so the client can find the excess only by
            // counting what it receives. Blocks of 64 KiB reach 9 MiB after 144 writes.
            response.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                if (offset >= (9u << 20)) {
                    sink.done();
                    return true;
                }
                std::string block(64 * 1024, 'y');
                // Passing on the result of write ends the reply once the client has hung up.
                return sink.write(block.data(), block.size());
            });
        });
        // Announces 1000 bytes, sends 10 and drops the connection.
        routes.Get("/reset", [](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(1000, "application/json", [](size_t offset, size_t, httplib::DataSink& sink) {
                // The first call has offset 0 and sends 10 bytes. The second has offset 10, and
                // returning false aborts the reply there.
                if (offset > 0) return false;
                return sink.write("{\"cor\":\"Ve", 10);
            });
        });
        routes.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            server.pause(3000);
            response.set_content("late", "text/plain");
        });
        // A fatal failure in SetUp makes GoogleTest skip the test body, so nothing is tried
        // against a server that did not start.
        ASSERT_TRUE(server.start());
    }

    std::string url(const std::string& path) const { return server.base() + path; }

    terco::testing::LoopbackServer server;
};

// Polls until the reply arrives; gives up after a generous while so a broken
// client fails the test instead of hanging it.
std::optional<HttpResponse> fetch(CurlHttp& http, const std::string& address) {
    std::optional<HttpResponse> reply;
    http.get(address, [&](const HttpResponse& r) { reply = r; });
    // steady_clock does not jump when the system time is changed, so the limit stays 20 seconds.
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!reply && std::chrono::steady_clock::now() < giveUp) {
        // Nothing else drives the client in these tests: without this call the reply would not be
        // delivered.
        http.update();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return reply;
}

// One row of the table below. A failing row expects status 0 and an empty body even when the
// server had already sent a status and some bytes, so a caller does not get a partial reply.
struct CurlCase {
    const char* path;
    bool ok;
    int status;
    const char* body;
    const char* errorMentions;
};

TEST_F(CurlHttpTest, RepliesAndTransportFailures) {
    const CurlCase cases[] = {
        {"/v2/?dia=5&mes=3&ano=2024", true, 200, "{\"dia\":\"5\"}", ""},
        {"/missing", true, 404, "nope", ""},  // a reply is a reply, whatever its status
        {"/redirect", true, 200, "{\"dia\":\"7\"}", ""},
        {"/redirect-ftp", false, 0, "", "ftp"},     // redirects stay on http and https
        {"/redirect-outside", false, 0, "", "liturgia.example"},  // and plain http stays on loopback
        {"/loop", false, 0, "", "Too many redirects"},
        {"/reset", false, 0, "", "transfer closed"},  // cut off mid-body
        {"/big", false, 0, "", "larger"},           // over the 8 MiB cap, announced
        {"/big-chunked", false, 0, "", "larger"},   // over the cap, found while reading
    };
    // One client serves all the rows in turn, which also shows that a failed transfer does not
    // spoil the next one.
    CurlHttp http;
    for (const CurlCase& c : cases) {
        std::optional<HttpResponse> reply = fetch(http, url(c.path));
        ASSERT_TRUE(reply.has_value()) << c.path << ": never answered";
        EXPECT_EQ(reply->ok, c.ok) << c.path << ": " << reply->error;
        EXPECT_EQ(reply->body, c.body) << c.path;
        EXPECT_EQ(reply->status, c.status) << c.path;
        // An empty errorMentions is found at position 0 of any string, so the rows that succeed
        // pass this check too.
        EXPECT_NE(reply->error.find(c.errorMentions), std::string::npos) << c.path << ": " << reply->error;
        if (!c.ok) {
            EXPECT_FALSE(reply->error.empty()) << c.path;
        }
    }
}

// The 300 ms limit is far below the 20 seconds that fetch waits, so the failure seen here is the
// client's own timeout and not the helper giving up.
TEST_F(CurlHttpTest, SlowServerTimesOut) {
    CurlHttpOptions options;
    options.timeoutMs = 300;
    CurlHttp http(options);
    std::optional<HttpResponse> reply = fetch(http, url("/slow"));
    ASSERT_TRUE(reply.has_value());
    EXPECT_FALSE(reply->ok);
    EXPECT_NE(reply->error.find("timed out"), std::string::npos) << reply->error;
}

// A port that was free a moment ago: bound, then closed, so nothing listens.
int unusedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, which asks the system to pick a free one.
    // getsockname then tells which one it was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Stays 0 if bind or getsockname fails.
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

// Even an address that cannot be turned into a request has to answer through the callback. A
// client that dropped it silently would keep fetch waiting until its limit and fail the has_value
// check.
TEST_F(CurlHttpTest, RefusedConnectionAndBadUrlsReportFailure) {
    CurlHttp http;
    const int freePort = unusedPort();
    for (std::string address : {"http://127.0.0.1:" + std::to_string(freePort) + "/v2/", std::string("file:///etc/passwd"),
                                std::string("not a url"), std::string("")}) {
        std::optional<HttpResponse> reply = fetch(http, address);
        ASSERT_TRUE(reply.has_value()) << address;
        EXPECT_FALSE(reply->ok) << address;
        EXPECT_FALSE(reply->error.empty()) << address;
        EXPECT_TRUE(reply->body.empty()) << address;
    }
}

// One request is cancelled by its id and the other through its owner, both after an update has had
// the chance to start them.
TEST_F(CurlHttpTest, CancelledRequestNeverAnswers) {
    CurlHttp http;
    int owner = 0;
    bool answered = false;
    HttpRequestId slow = http.get(url("/slow"), [&](const HttpResponse&) { answered = true; });
    http.get(url("/v2/"), [&](const HttpResponse&) { answered = true; }, &owner);
    http.update();
    EXPECT_TRUE(http.cancel(slow));
    http.cancelOwnedBy(&owner);
    EXPECT_FALSE(http.isPending(slow));
    // A later request still works and is the only one to answer.
    std::optional<HttpResponse> reply = fetch(http, url("/v2/?dia=1"));
    ASSERT_TRUE(reply.has_value());
    EXPECT_TRUE(reply->ok);
    // fetch kept updating this same client until its own reply came, so an answer to the cancelled
    // /v2/ request had its chance to show up.
    EXPECT_FALSE(answered);
}

TEST(AddressRule, TlsAnywherePlainHttpOnlyOnLoopback) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://liturgia.up.railway.app/v2/?dia=1&mes=1&ano=2027", true},
        {"HTTPS://Liturgia.Example/", true},
        {"https://10.0.0.7:8443/v2/", true},
        {"http://127.0.0.1:8080/v2/", true},
        {"http://127.200.3.4/", true},
        {"http://localhost:9000/", true},
        {"http://LocalHost/", true},
        {"http://[::1]:8080/", true},
        {"http://liturgia.up.railway.app/v2/", false},
        {"http://128.0.0.1/", false},
        {"http://10.0.0.7/", false},
        {"http://[::2]/", false},
        {"http://localhost.example/", false},
        {"http://127.0.0.1.example/", false},
        {"http://127.0.0.1@liturgia.example/", false},  // the host is after the '@'
        {"ftp://127.0.0.1/", false},
        {"file:///etc/passwd", false},
        {"liturgia.example/v2/", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // refusalOf returns a text only when it refuses, so an empty result means allowed.
        EXPECT_EQ(!refusalOf(c.url).has_value(), c.allowed) << c.url << ": " << refusalOf(c.url).value_or("allowed");
    }
}

// The allowed moves are TLS to TLS, loopback to loopback, and plain loopback up to TLS. Going from
// TLS to plain http is refused even when the target is on loopback, where a first request would be
// allowed, so the rule needs the old address as well as the new one.
TEST(AddressRule, RedirectsNeverLeaveTls) {
    EXPECT_FALSE(refusalOfRedirect("https://a.example/", "https://b.example/x"));
    EXPECT_FALSE(refusalOfRedirect("http://127.0.0.1/", "http://127.0.0.1:81/x"));
    EXPECT_FALSE(refusalOfRedirect("http://127.0.0.1/", "https://b.example/"));
    EXPECT_TRUE(refusalOfRedirect("https://a.example/", "http://127.0.0.1/"));
    EXPECT_TRUE(refusalOfRedirect("https://a.example/", "http://a.example/"));
    EXPECT_TRUE(refusalOfRedirect("http://127.0.0.1/", "http://b.example/"));
}

TEST_F(CurlHttpTest, RefusedAddressesAnswerAsFailuresAndAreLogged) {
    std::vector<std::string> lines;
    CurlHttpOptions options;
    // The client keeps this callback and the callback refers to lines, so lines is declared before
    // http and is destroyed after it.
    options.log = [&lines](std::string_view line) { lines.emplace_back(line); };
    CurlHttp http(options);
    std::optional<HttpResponse> reply = fetch(http, "http://liturgia.example/v2/?dia=1&mes=1&ano=2027");
    ASSERT_TRUE(reply.has_value());
    EXPECT_FALSE(reply->ok);
    EXPECT_NE(reply->error.find("liturgia.example"), std::string::npos) << reply->error;
    reply = fetch(http, url("/redirect-outside"));
    ASSERT_TRUE(reply.has_value());
    EXPECT_FALSE(reply->ok);
    // One line for the address refused at the start and one for the refused redirect: each refusal
    // is logged once.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("http: Refused plain http to liturgia.example"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("Redirect refused"), std::string::npos) << lines[1];
}

// Loopback TLS servers with the test-only certificates.
class CurlTlsTest : public ::testing::Test {
protected:
    // Adds the routes and starts the server. plainBase is the root of a plain http server that
    // /to-plain redirects to, and tests that do not use that route leave it empty.
    static void serve(terco::testing::LoopbackServer& server, const std::string& plainBase = "") {
        server.routes().Get("/v2/", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("{\"cor\":\"Verde\"}", "application/json");
        });
        // plainBase is captured by copy because the route runs after serve has returned, when a
        // default argument would be gone.
        server.routes().Get("/to-plain", [plainBase](const httplib::Request&, httplib::Response& response) {
            response.set_redirect(plainBase + "/v2/");
        });
        ASSERT_TRUE(server.start());
    }
    static CurlHttpOptions trustingTheTestCa() {
        CurlHttpOptions options;
        // With the test authority accepted, a failure in these tests has a cause other than an
        // unknown issuer.
        options.caFile = terco::testing::LoopbackServer::tlsFile("test-ca.pem");
        return options;
    }
};

// The client has its default options, so nothing vouches for this certificate. The connection
// fails during the TLS handshake, before a request is sent, which is why the body is empty.
TEST_F(CurlTlsTest, ASelfSignedPeerIsRefused) {
    terco::testing::LoopbackServer server("self-signed");
    serve(server);
    CurlHttp http;
    std::optional<HttpResponse> reply = fetch(http, server.base("https") + "/v2/");
    ASSERT_TRUE(reply.has_value());
    EXPECT_FALSE(reply->ok);
    EXPECT_TRUE(reply->body.empty());
    EXPECT_NE(reply->error.find("certificate"), std::string::npos) << reply->error;
}

// Both fetches use the same client, server and authority, and only the host in the address
// differs. The second failure therefore comes from the name check and not from the issuer.
TEST_F(CurlTlsTest, ATrustedPeerMustAlsoCarryTheHostName) {
    terco::testing::LoopbackServer server("localhost");
    serve(server);
    CurlHttp http(trustingTheTestCa());
    std::optional<HttpResponse> reply = fetch(http, server.base("https", "localhost") + "/v2/");
    ASSERT_TRUE(reply.has_value());
    EXPECT_TRUE(reply->ok) << reply->error;
    EXPECT_EQ(reply->body, "{\"cor\":\"Verde\"}");
    // The same server reached by its address: the certificate names only "localhost".
    reply = fetch(http, server.base("https") + "/v2/");
    ASSERT_TRUE(reply.has_value());
    EXPECT_FALSE(reply->ok);
    EXPECT_NE(reply->error.find("127.0.0.1"), std::string::npos) << reply->error;
}

TEST_F(CurlTlsTest, ARedirectFromTlsToPlainHttpIsRefusedEvenOnLoopback) {
    terco::testing::LoopbackServer plain;
    plain.routes().Get("/v2/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("{}", "application/json");
    });
    // The plain server has to be running before its base address goes into the redirect. It also
    // has a working /v2/, so a client that followed the redirect would get a reply and fail this
    // test.
    ASSERT_TRUE(plain.start());
    terco::testing::LoopbackServer server("localhost");
    serve(server, plain.base());
    CurlHttp http(trustingTheTestCa());
    std::optional<HttpResponse> reply = fetch(http, server.base("https", "localhost") + "/to-plain");
    ASSERT_TRUE(reply.has_value());
    EXPECT_FALSE(reply->ok);
    // This text tells the redirect rule apart from a certificate or connection failure, which
    // would also leave ok false.
    EXPECT_NE(reply->error.find("from https"), std::string::npos) << reply->error;
}

}  // namespace
}  // namespace engine
