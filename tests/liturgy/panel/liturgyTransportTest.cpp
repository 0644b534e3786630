// The panel against a real HTTP client and loopback servers that misbehave:
// every way a request can fail ends in the transport-error path, so the
// spinner never turns for ever and the panel says so; and a reply whose
// panel has gone is dropped.
#include <gtest/gtest.h>

#include <atomic>

#include "liturgy/panel/liturgyHarness.hpp"
#include "support/loopbackServer.hpp"

namespace terco {
namespace {

using testing::decemberUrl;
using testing::LiturgyWorld;
using testing::LoopbackServer;
using testing::shown;

// The stalled case depends on this being well below the 3000 ms its route waits: at 600 the client
// gives up long before the reply is written.
constexpr long shortLimitMs = 600;

void expectFailureShown(LiturgyWorld& w) {
    for (const char* id : {"btnIniciado", "prior", "next", "aviso"}) EXPECT_TRUE(shown(w.panel->group()->find(id))) << id;
    EXPECT_EQ(w.panel->aviso()->text(), "Sem conexão.\nToque aqui para tentar de novo.");
    // The notice is expected as soon as the error is logged, but the spinner gets another 1000 ms
    // of app time before it must be hidden.
    w.runtime().advance(1000);
    EXPECT_FALSE(shown(w.panel->progress())) << "the spinner has stopped";
    EXPECT_FALSE(w.panel->loading());
}

TEST(liturgyTransport, EveryFailureEndsAsAConnectionError) {
    enum Mode { stalled, reset, flood, other };
    // The handlers capture this by reference, and the test thread changes it between cases. A
    // stalled handler that is still waiting has already chosen its branch, so a later change does
    // not redirect it.
    std::atomic<Mode> mode{other};  // read by the server's threads
    LoopbackServer plain;
    plain.routes().Get("/v2/", [&](const httplib::Request&, httplib::Response& response) {
        if (mode == stalled) {
            plain.pause(3000);
            response.set_content("{}", "application/json");
        } else if (mode == reset) {
            // The reply announces 4000 bytes but the first call writes 20, ending inside the key
            // after "Verde". The client is left waiting for the rest, so the loss shows up as a
            // broken transfer and not as bad JSON.
            response.set_content_provider(4000, "application/json", [](size_t offset, size_t, httplib::DataSink& sink) {
                if (offset > 0) return false;  // drops the connection mid-body
                return sink.write("{\"cor\": \"Verde\", \"leit", 20);
            });
        } else if (mode == flood) {
            // Chunked, so no length is announced and the client can find out the size only by
            // counting what arrives.
            response.set_chunked_content_provider("application/json", [](size_t offset, httplib::DataSink& sink) {
                // The 8388608-byte cap equals 128 blocks of 64 KiB. The route goes on past 9 MiB
                // before it stops, so the cap is crossed while data is still flowing, yet the body
                // is finite.
                if (offset > (9u << 20)) return false;
                const std::string block(64 * 1024, ' ');
                return sink.write(block.data(), block.size());
            });
        }
    });
    ASSERT_TRUE(plain.start());
    LoopbackServer selfSigned("self-signed");
    // The body is well-formed JSON, so a failure here has to come from the certificate and not
    // from the content.
    selfSigned.routes().Get("/v2/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("{\"cor\": \"Verde\", \"leituras\": {}}", "application/json");
    });
    ASSERT_TRUE(selfSigned.start());

    struct Case {
        const char* name;
        Mode mode;
        std::string base;
        const char* mentions;
    };
    // The mode matters only to the cases that use the plain server; the rest carry "other". The
    // last case mentions just the common prefix, so whatever reason is logged for it will do.
    const Case cases[] = {
        {"stalled", stalled, plain.base(), "timed out"},
        {"reset mid-body", reset, plain.base(), "transfer closed"},
        {"flooding", flood, plain.base(), "Reply larger than 8388608 bytes"},
        {"self-signed", other, selfSigned.base("https"), "certificate"},
        {"plain http away from loopback", other, "http://liturgia.up.railway.app", "Refused plain http"},
        {"nothing listening", other, "http://127.0.0.1:1", "Erro de conexão: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mode = c.mode;
        // A new world for each case starts with its own log, which is what lets the count below be
        // exactly one.
        LiturgyWorld w("2026-12-24 16:00", shortLimitMs, c.base);
        w.tap(w.panel->btnIniciar());
        ASSERT_TRUE(w.waitForLog("Erro de conexão: "));
        EXPECT_EQ(w.logCount("Erro de conexão: "), 1u);
        bool mentioned = false;
        // Prefix and reason must be on the same line; a reason logged elsewhere does not count.
        for (const std::string& line : w.runtime().log().lines())
            if (line.rfind("Erro de conexão: ", 0) == 0 && line.find(c.mentions) != std::string::npos) mentioned = true;
        EXPECT_TRUE(mentioned) << "no line mentions " << c.mentions;
        EXPECT_FALSE(w.runtime().log().contains("Requisição concluída!"));
        expectFailureShown(w);
    }
}

TEST(liturgyTransport, AReplyAfterThePanelHasGoneIsDropped) {
    LoopbackServer server;
    std::atomic<int> received{0}, served{0};
    server.routes().Get("/v2/", [&](const httplib::Request&, httplib::Response& response) {
        ++received;
        // Holds the reply back after "received" is raised, which leaves the test time to destroy
        // the panel while the request is in flight.
        server.pause(300);
        response.set_content(testing::liturgyFixture("dia-comum.json"), "application/json");
        ++served;
    });
    ASSERT_TRUE(server.start());
    LiturgyWorld w("2026-12-24 16:00", 5000, server.base());
    // Waits in real time, because the server answers on its own threads, and runs frames meanwhile
    // so that the app keeps working. It returns at the first non-zero count, or 0 after five
    // seconds, which the callers' ASSERT_EQ turns into a failure.
    auto framesUntil = [&w](const std::atomic<int>& count) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (count == 0 && std::chrono::steady_clock::now() < giveUp) {
            w.runtime().frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return count.load();
    };
    w.tap(w.panel->btnIniciar());
    ASSERT_EQ(framesUntil(received), 1) << "the request reached the server";
    w.panel.reset();  // the home scene went, and its panel with it
    ASSERT_EQ(framesUntil(served), 1) << "the server did answer";
    // "served" goes up inside the handler, before the response is sent, so the app must run on for
    // the reply to have a chance to arrive.
    w.runtime().advance(500);
    EXPECT_FALSE(w.runtime().log().contains("Requisição concluída!"));
    EXPECT_FALSE(w.runtime().log().contains("Erro de conexão"));
}

TEST(liturgyTransport, RemovingOrDestroyingThePanelCancelsItsRequest) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "removed");
        LiturgyWorld w;
        w.fake().replyBody(decemberUrl(24), testing::liturgyFixture("dia-comum.json"));
        // The reply is prepared but held, so the request is still pending when the panel goes.
        w.fake().hold(true);
        w.tap(w.panel->btnIniciar());
        ASSERT_EQ(w.fake().pendingCount(), 1u);
        // Taken while the panel still exists: the reference turns false once the group is
        // destroyed, and it can be tested even after w.panel has been reset.
        engine::Ref<engine::Group> group(w.panel->group());
        if (destroy)
            w.panel.reset();
        else
            w.panel->remove();
        EXPECT_FALSE(group) << "the panel is gone";
        EXPECT_EQ(w.fake().pendingCount(), 0u) << "and its request with it";
        // Lets held replies through, so a request that had survived the panel would now complete
        // and log it.
        w.fake().hold(false);
        w.runtime().advance(100);
        EXPECT_FALSE(w.runtime().log().contains("Requisição concluída!"));
    }
}

}  // namespace
}  // namespace terco
