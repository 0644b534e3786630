// The panel with its cache: a day loaded fetches the week after it, quietly;
// without network the kept day is shown with when it was kept; online the
// service comes first; a damaged file is discarded; the cache can be off.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <mutex>

#include <nlohmann/json.hpp>

#include "liturgy/panel/liturgyHarness.hpp"
#include "support/loopbackServer.hpp"

namespace terco {
namespace {

using testing::decemberUrl;
using testing::LiturgyWorld;
using testing::liturgyFixture;
using testing::LoopbackServer;
using testing::shown;

// An empty tag whose type selects the constructor with canned replies and the cache turned on.
constexpr LiturgyWorld::WithCache cached;

// The ordinary day's reply, titled after its day so that each can be told apart.
std::string replyOfDay(const std::string& day) {
    nlohmann::json reply = nlohmann::json::parse(liturgyFixture("dia-comum.json"));
    reply["liturgia"] = "Dia " + day;
    return reply.dump();
}

// For conditions that depend on a real server: it runs frames with a short pause between them and
// gives up after `seconds` of real time, so a reply that never comes fails the test instead of
// hanging it.
bool framesUntil(LiturgyWorld& w, const std::function<bool()>& done, int seconds = 10) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        w.runtime().frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(liturgyOffline, AWeekFetchedThenPrayedWithTheServerStopped) {
    LoopbackServer server;
    // The route runs on the server's own threads while the test reads the list, so both sides take
    // this lock.
    std::mutex lock;
    std::vector<std::string> asked;
    server.routes().Get("/v2/", [&](const httplib::Request& request, httplib::Response& response) {
        const std::string day = request.get_param_value("dia");
        {
            std::lock_guard<std::mutex> hold(lock);
            asked.push_back(day);
        }
        response.set_content(replyOfDay(day), "application/json");
    });
    server.routes().set_keep_alive_max_count(1);  // so that stopping it need not wait for idle connections
    ASSERT_TRUE(server.start());
    // A timeout above 0 makes the harness use the real client, here against the loopback server;
    // the last argument turns the cache on.
    LiturgyWorld w("2026-12-24 10:00", 5000, server.base(), engine::Backend::null, true);
    w.tap(w.panel->btnIniciar());
    // Waiting on the kept files, and not on the title, makes sure the six days ahead are stored
    // before the server stops.
    ASSERT_TRUE(framesUntil(w, [&] { return w.panel->cache().keptNames().size() == 7; }));
    {
        std::lock_guard<std::mutex> hold(lock);
        EXPECT_EQ(asked, (std::vector<std::string>{"24", "25", "26", "27", "28", "29", "30"}))
            << "the day, then the six after it, one at a time";
    }
    EXPECT_EQ(w.panel->titulo()->text(), "Dia 24");
    // The day the user asked for isn't logged as fetched ahead, hence six lines for seven files.
    EXPECT_EQ(w.logCount("Pedido antecipado: "), 6u);
    EXPECT_TRUE(std::filesystem::is_regular_file(w.docs.path() / "liturgia" / "2026-12-30.json"))
        << "beside the settings";

    server.stop();  // the chapel without network
    w.runtime().advance(1000);
    // Closing and starting again forces a new request for the 24th, which now fails and falls back
    // to the kept day.
    w.tap(w.panel->btnIniciado());
    w.tap(w.panel->btnIniciar());
    ASSERT_TRUE(w.waitForLog("Sem conexão: liturgia de 2026-12-24.json"));
    EXPECT_EQ(w.panel->titulo()->text(), "Dia 24");
    EXPECT_EQ(w.panel->readingButtonCount(), 6u) << "the kept day's readings";
    EXPECT_EQ(w.panel->dia()->text(), "Quinta-feira, 24 de dezembro");
    ASSERT_TRUE(shown(w.panel->guardado()));
    EXPECT_EQ(w.panel->guardado()->text(), "sem conexão · guardado em 24/12");
    // The error line stays hidden, as there is a day to read; the smaller line with the date of
    // keeping takes its place.
    EXPECT_FALSE(shown(w.panel->aviso()));
    w.selections.clear();
    w.tap(w.panel->readingButtonAt(0));
    ASSERT_EQ(w.selections.size(), 1u);
    EXPECT_EQ(w.selections[0].id, 1) << "and a reading opens";

    w.runtime().advance(1000);
    w.tap(w.panel->next());
    ASSERT_TRUE(w.waitForLog("Sem conexão: liturgia de 2026-12-25.json"));
    EXPECT_EQ(w.panel->titulo()->text(), "Dia 25");
    // Six steps from the 25th pass through the five kept days 26 to 30 and end on the 31st, one
    // past the week that was fetched.
    for (int step = 0; step < 6; ++step) {
        w.runtime().advance(1000);
        w.tap(w.panel->next());
        ASSERT_TRUE(framesUntil(w, [&] { return !w.panel->loading(); }));
    }
    EXPECT_TRUE(shown(w.panel->aviso())) << "the 31st was never kept";
    EXPECT_EQ(w.panel->aviso()->text(), "Sem conexão.\nToque aqui para tentar de novo.");
}

TEST(liturgyOffline, OnlineTheServiceComesFirstAndTheKeptReplyOnlyWhenItFails) {
    LiturgyWorld w(cached);
    // The form of a kept file: the day, when it was kept, and the service's reply as one string.
    // It is dated the 20th so that a later copy can be told from it.
    const std::string kept =
        nlohmann::json{{"dia", "2026-12-24"}, {"guardado", "2026-12-20 08:00"}, {"resposta", replyOfDay("guardado")}}
            .dump();
    std::filesystem::create_directories(w.docs.path() / "liturgia");
    w.docs.write("liturgia/2026-12-24.json", kept);
    // The reply differs from the kept one in its title, which shows where the day on the panel
    // came from.
    w.load(decemberUrl(24), replyOfDay("novo"));
    EXPECT_EQ(w.panel->titulo()->text(), "Dia novo") << "the service first";
    EXPECT_FALSE(shown(w.panel->guardado()));
    EXPECT_NE(w.docs.read("liturgia/2026-12-24.json").find("Dia novo"), std::string::npos) << "and kept anew";

    // The service fails with a page of its own: the kept reply stands in.
    w.runtime().advance(1000);
    engine::HttpResponse broken;
    broken.ok = true;
    // An answer did arrive, but it isn't a liturgy. With a kept day at hand this counts as being
    // without the service, and the panel shows that day instead of an empty one.
    broken.status = 502;
    broken.body = "<html>Bad Gateway</html>";
    w.fake().reply(decemberUrl(24), broken);
    w.tap(w.panel->btnIniciado());
    w.tap(w.panel->btnIniciar());
    w.runtime().frame();
    EXPECT_EQ(w.panel->titulo()->text(), "Dia novo");
    // The 24th and not the 20th: the copy shown is the one written by the first load of this test.
    EXPECT_EQ(w.panel->guardado()->text(), "sem conexão · guardado em 24/12");
}

TEST(liturgyOffline, ADamagedFileIsDiscardedAndThePanelSaysThereIsNoConnection) {
    LiturgyWorld w(cached);
    std::filesystem::create_directories(w.docs.path() / "liturgia");
    // The JSON breaks off in the middle of a key, like a file whose writing was interrupted.
    w.docs.write("liturgia/2026-12-24.json", "{\"dia\": \"2026-12-24\", \"resp");
    w.tap(w.panel->btnIniciar());  // no canned reply: no connection
    w.runtime().frame();
    // Logged once and deleted, so the broken file isn't met again at the next start.
    EXPECT_EQ(w.logCount("Liturgia guardada descartada: 2026-12-24.json"), 1u);
    EXPECT_FALSE(w.docs.exists("liturgia/2026-12-24.json"));
    ASSERT_TRUE(shown(w.panel->aviso()));
    EXPECT_EQ(w.panel->aviso()->text(), "Sem conexão.\nToque aqui para tentar de novo.");
    EXPECT_EQ(w.panel->readingButtonCount(), 0u);
}

TEST(liturgyOffline, TurnedOffNothingIsKeptOrFetchedAhead) {
    LiturgyWorld w("2026-12-24 16:00", 0, "", engine::Backend::null, false);  // --liturgy-cache off
    // All seven days have a reply ready, so a request ahead would succeed and be counted; its
    // absence can't be due to a failure.
    for (int day = 24; day <= 30; ++day) w.fake().replyBody(decemberUrl(day), replyOfDay(std::to_string(day)));
    w.load(decemberUrl(24), replyOfDay("24"));
    w.runtime().advance(500);
    EXPECT_EQ(w.fake().requestedUrls().size(), 1u);
    // Not even the folder is made while the cache is off.
    EXPECT_FALSE(w.docs.exists("liturgia"));
    EXPECT_FALSE(w.panel->cache().enabled());
}

TEST(liturgyOffline, FetchingAheadStopsForTheUsersOwnRequestAndOnAFailure) {
    LiturgyWorld w(cached);
    for (int day = 24; day <= 26; ++day) w.fake().replyBody(decemberUrl(day), replyOfDay(std::to_string(day)));
    w.load(decemberUrl(24), replyOfDay("24"));
    // The 25th and 26th come, the 27th has no reply: the rest is not asked for.
    w.runtime().advance(500);
    // The 24th, 25th, 26th and the failed 27th; the 28th to the 30th are left alone after the
    // failure.
    EXPECT_EQ(w.fake().requestedUrls().size(), 4u);
    EXPECT_EQ(w.logCount("Pedidos antecipados interrompidos"), 1u);
    EXPECT_EQ(w.panel->cache().keptNames().size(), 3u);

    // A day already kept is not asked for again; the user's step goes first.
    w.fake().hold(true);
    w.tap(w.panel->next());
    // The 25th is kept already and is asked for all the same: a day the user opens goes to the
    // service first, while fetching ahead skips what is kept.
    ASSERT_EQ(w.fake().requestedUrls().back(), decemberUrl(25));
    w.fake().hold(false);
    w.runtime().frame();
    EXPECT_EQ(w.fake().requestedUrls().back(), decemberUrl(27)) << "the 26th is kept already";
    w.fake().hold(true);
    w.runtime().frame();
    w.runtime().advance(1000);
    // Counted just before the step, so that one more request afterwards can only be the user's
    // own.
    const std::size_t before = w.fake().requestedUrls().size();
    w.tap(w.panel->prior());
    // The one request still waiting belongs to the step back.
    EXPECT_EQ(w.fake().pendingCount(), 1u) << "what was fetched ahead was dropped";
    EXPECT_EQ(w.fake().requestedUrls().size(), before + 1);
}

}  // namespace
}  // namespace terco
