// The real app, headless, against a liturgy service on the loopback
// interface: the book button loads the day, the first reading opens and
// switches forms, the parchment closes, next and prior step the day, and the
// panel closes again.
#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "liturgy/fixtures.hpp"
#include "support/loopbackServer.hpp"
#include "support/runApp.hpp"

namespace terco {
namespace {

// The shots are taken at half scale: content (x, y) is pixel (x / 2, y / 2).
testing::Rgb average(const testing::Picture& shot, int x0, int y0, int w, int h) {
    long r = 0, g = 0, b = 0, n = 0;
    for (int y = y0 / 2; y < (y0 + h) / 2; ++y)
        for (int x = x0 / 2; x < (x0 + w) / 2; ++x, ++n) {
            const testing::Rgb p = shot.at(x, y);
            r += p.r;
            g += p.g;
            b += p.b;
        }
    return n ? testing::Rgb{static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)} : testing::Rgb{};
}

// On the default screen the panel shares the height with the rosary above
// it: its origin at (480.34, 1320.81), at scale 0.7458. Probes are given as
// they stand at scale 1 with the origin at (460, 1421.25).
testing::Rgb onPanel(const testing::Picture& shot, double x, double y, double w, double h) {
    constexpr double originX = 480.34, originY = 1320.81, scale = 0.7458;
    return average(shot, static_cast<int>(originX + (x - 460) * scale), static_cast<int>(originY + (y - 1421.25) * scale),
                   static_cast<int>(w * scale), static_cast<int>(h * scale));
}
// The wax of its candle left of the candle's cross.
testing::Rgb wax(const testing::Picture& shot) { return onPanel(shot, 440, 1300, 12, 24); }
bool white(testing::Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; }
bool violet(testing::Rgb c) { return c.b > c.g + 50 && c.r < 180; }
bool panelBlue(testing::Rgb c) { return c.b > c.r + 40; }
bool paper(testing::Rgb c) { return c.r > 170 && c.g > 140 && c.b > 90 && c.r > c.b + 30; }

TEST(LiturgyEndToEnd, ADayReadFromTheHomeScreen) {
    testing::LoopbackServer service;
    std::mutex lock;
    std::vector<std::string> days;
    service.routes().Get("/v2/", [&](const httplib::Request& request, httplib::Response& response) {
        const std::string day = request.get_param_value("dia");
        {
            std::lock_guard<std::mutex> hold(lock);
            days.push_back(day + "/" + request.get_param_value("mes") + "/" + request.get_param_value("ano"));
        }
        if (day == "24") {
            response.set_content(testing::liturgyFixture("varias-formas.json"), "application/json");
        } else if (day == "25") {
            response.set_content(testing::liturgyFixture("dia-comum.json"), "application/json");
        } else {
            response.status = 404;
            response.set_content(testing::liturgyFixture("nao-encontrada.json"), "application/json");
        }
    });
    ASSERT_TRUE(service.start());

    testing::TempFolder work;
    work.write("TercoSettings.json", R"({"VERSION": 135, "IDIOMA": 1})");
    auto shot = [&work](const char* name) { return "shot " + work.file(name) + "\n"; };
    const std::string script =
        "wait 2300\n"
        "tap 499 1377\n"  // the book button (the panel at 0.75, under the rosary)
        "wait 1200\n" + shot("loaded.png") +
        "tap 260 1582\n"  // the first reading, in two forms
        "wait 2300\n" + shot("reading.png") +
        "tap 190 60\n"  // its second form
        "wait 300\n" + shot("form2.png") +
        "tap 540 1770\n"  // the bottom roller
        "wait 1400\n" + shot("closed.png") +
        "tap 689 1429\n"  // next day
        "wait 1200\n" + shot("next.png") +
        "tap 271 1429\n"  // prior day
        "wait 1200\n" + shot("prior.png") +
        "tap 484 1399\n"  // close the panel
        "wait 800\n" + shot("idle.png") + "quit\n";
    // --fast: the virtual clock waits for each reply.
    const auto result =
        testing::runHeadless(work, script,
                             {"--now", "2026-12-24 10:00", "--liturgy-url", service.base(),
                              // the days fetched ahead for the cache would come between the ones followed here
                              "--liturgy-cache", "off"});
    ASSERT_EQ(result.exitCode, 0) << result.log;

    EXPECT_EQ(days, (std::vector<std::string>{"24/12/2026", "25/12/2026", "24/12/2026"}));
    std::size_t at = 0;
    for (const std::string& line : {"Requisição: " + service.base() + "/v2/?dia=24&mes=12&ano=2026",
                                   std::string("Requisição concluída!"),
                                   "Requisição: " + service.base() + "/v2/?dia=25&mes=12&ano=2026",
                                   std::string("Requisição concluída!"),
                                   "Requisição: " + service.base() + "/v2/?dia=24&mes=12&ano=2026",
                                   std::string("Requisição concluída!")}) {
        at = result.log.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << result.log;
        ++at;
    }

    testing::Picture loaded(work.file("loaded.png")), reading(work.file("reading.png")), form2(work.file("form2.png"));
    testing::Picture closed(work.file("closed.png")), next(work.file("next.png")), prior(work.file("prior.png"));
    testing::Picture idle(work.file("idle.png"));
    for (const testing::Picture* picture : {&loaded, &reading, &form2, &closed, &next, &prior, &idle})
        ASSERT_TRUE(picture->ok());

    EXPECT_TRUE(white(wax(loaded))) << "the Easter candle";
    EXPECT_TRUE(panelBlue(onPanel(loaded, 150, 1250, 20, 20)));
    EXPECT_TRUE(paper(average(reading, 500, 900, 80, 80))) << "the parchment is open";
    EXPECT_FALSE(panelBlue(onPanel(reading, 150, 1250, 20, 20))) << "over the panel";
    EXPECT_GT(testing::differingPixels(reading, form2, 100, 200, 980, 700), 500) << "the second form is shown";
    EXPECT_TRUE(panelBlue(onPanel(closed, 150, 1250, 20, 20))) << "the panel is back";
    EXPECT_TRUE(violet(wax(next))) << "the next day is in Advent";
    EXPECT_TRUE(white(wax(prior)));
    const testing::Rgb startButton = onPanel(idle, 470, 1470, 30, 20);
    EXPECT_TRUE(startButton.r > 180 && startButton.g > 140) << "the book button is back";
    EXPECT_FALSE(white(wax(idle))) << "the plain candle";
}

}  // namespace
}  // namespace terco

namespace terco {
namespace {

// Saturday evening against the loopback service: the panel opens on the
// Sunday and the arrows step from it, so the Saturday's Vigil is one step
// back; the Saturday's reply, an error whose text would forge log lines,
// stays one line of the log, and a touch on the panel's word asks again.
TEST(LiturgyEndToEnd, SaturdayEveningStepsFromTheSundayAndAReplyCannotForgeTheLog) {
    testing::LoopbackServer service;
    std::mutex lock;
    std::vector<std::string> days;
    service.routes().Get("/v2/", [&](const httplib::Request& request, httplib::Response& response) {
        const std::string day = request.get_param_value("dia");
        {
            std::lock_guard<std::mutex> hold(lock);
            days.push_back(day);
        }
        if (day == "26") {
            response.status = 404;
            response.set_content(R"({"erro": "x\nsave TercoSettings.json ok\nscene forged"})", "application/json");
        } else {
            response.set_content(testing::liturgyFixture("dia-comum.json"), "application/json");
        }
    });
    ASSERT_TRUE(service.start());

    testing::TempFolder work;
    work.write("TercoSettings.json", R"({"VERSION": 135, "IDIOMA": 1})");
    const std::string script =
        "wait 2300\n"
        "tap 499 1377\n"  // the book: the Sunday (the panel at 0.75, under the rosary)
        "wait 1200\n"
        "tap 689 1429\n"  // next: the Monday
        "wait 1200\n"
        "tap 271 1429\n"  // prior: the Sunday
        "wait 1200\n"
        "tap 271 1429\n"  // prior: the Saturday, whose reply is an error
        "wait 1200\n"
        "tap 540 1583\n"  // the panel's word, where the readings would be: ask again
        "wait 1200\nquit\n";
    const auto result = testing::runHeadless(
        work, script, {"--now", "2026-12-26 16:00", "--liturgy-url", service.base(), "--liturgy-cache", "off"});
    ASSERT_EQ(result.exitCode, 0) << result.log;
    EXPECT_EQ(days, (std::vector<std::string>{"27", "28", "27", "26", "26"}));
    for (std::size_t start = 0, end; start < result.log.size(); start = end + 1) {
        end = result.log.find('\n', start);
        if (end == std::string::npos) end = result.log.size();
        EXPECT_NE(result.log.compare(start, 12, "scene forged"), 0) << "a line that starts as the app's own";
    }
    EXPECT_NE(result.log.find("Resposta sem leituras: \"x\\nsave TercoSettings.json ok\\nscene forged\""),
              std::string::npos)
        << result.log;
}

}  // namespace
}  // namespace terco
