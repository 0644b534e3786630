// A reply whose title and reference are a megabyte long, within the 8 MiB
// cap of a reply: the parchment lays out and draws what a reader can use of
// them, cut with a mark and one log line, without gigabytes of text
// surfaces or a screen held for seconds. Drawn offscreen, as the app draws.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>

#include <nlohmann/json.hpp>

#include "liturgy/panel/liturgyHarness.hpp"
#include "liturgy/pergaminhoHtml.hpp"

namespace terco {
namespace {

using testing::decemberUrl;
using testing::LiturgyWorld;

long peakResidentKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(OversizedFields, AMegabyteTitleAndReferenceAreCutBeforeTheyAreLaidOut) {
    LiturgyWorld w("2026-12-24 16:00", 0, "", engine::Backend::headless);
    nlohmann::json reply = nlohmann::json::parse(testing::liturgyFixture("dia-comum.json"));
    std::string title, reference = "Is ";
    while (title.size() < (1u << 20)) title += "Leitura do Livro ";
    while (reference.size() < (64u << 10)) reference += "7,10-14. ";
    reply["liturgia"] = title;
    reply["leituras"]["primeiraLeitura"][0]["titulo"] = title;
    reply["leituras"]["primeiraLeitura"][0]["referencia"] = reference;
    w.runtime().frame();
    const long before = peakResidentKb();

    using clock = std::chrono::steady_clock;
    double longestFrameMs = 0;
    auto timedFrames = [&](double appMs) {
        const double until = w.runtime().now() + appMs;
        while (w.runtime().now() < until) {
            const auto start = clock::now();
            w.runtime().frame();
            longestFrameMs = std::max(longestFrameMs,
                                      std::chrono::duration<double, std::milli>(clock::now() - start).count());
        }
    };
    w.load(decemberUrl(24), reply.dump());
    timedFrames(1200);
    w.tap(w.panel->readingButtonAt(0));
    ASSERT_EQ(w.selections.size(), 1u);
    pergaminhoHtml parchment(w.runtime(), w.app->state().scr_crtl, [] {});
    const auto start = clock::now();
    engine::Group* root = parchment.show(*w.scene, w.selections[0].leituras);
    ASSERT_NE(root, nullptr);
    root->x = 540;
    root->y = 960;
    longestFrameMs = std::max(longestFrameMs, std::chrono::duration<double, std::milli>(clock::now() - start).count());
    timedFrames(2000);

    const long grownMb = (peakResidentKb() - before) / 1024;
    std::printf("peak memory grew %ld MB, longest frame %.0f ms\n", grownMb, longestFrameMs);
    // Generous bounds: before the cut the title alone took 2.5 GB and 5 s.
    EXPECT_LT(grownMb, 300);
    EXPECT_LT(longestFrameMs, 1000);

    EXPECT_LE(w.panel->titulo()->text().size(), 300u + 3) << "the panel's title";
    const auto& heading = static_cast<const engine::TextObject&>(*parchment.panel().scrollView()->content().child(0));
    const auto& line = static_cast<const engine::TextObject&>(*parchment.panel().scrollView()->content().child(1));
    EXPECT_LE(heading.text().size(), 300u + 3);
    EXPECT_EQ(heading.text().substr(heading.text().size() - 3), "…");
    EXPECT_LE(line.text().size(), 300u + 3);
    EXPECT_EQ(w.logCount("Campo cortado: liturgia (" + std::to_string(title.size()) + " bytes)"), 1u);
    EXPECT_EQ(w.logCount("Cortado para a tela: título (" + std::to_string(title.size()) + " bytes)"), 1u);
    EXPECT_EQ(w.logCount("Cortado para a tela: referência ("), 1u);
}

}  // namespace
}  // namespace terco
