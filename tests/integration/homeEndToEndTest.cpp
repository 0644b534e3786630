#include <gtest/gtest.h>

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "support/runApp.hpp"

namespace terco {
namespace {

using testing::looksLikeButtonPaper;

TEST(HomeEndToEnd, StartPrayLeaveThenContinueAtTheSamePrayer) {
    testing::TempFolder work;
    work.write("TercoSettings.json", R"({"VERSION": 135, "NARRADOR": false, "IDIOMA": 1})");
    const std::string script = "wait 2500\nshot " + work.file("home0.png") + "\n" +
                               testing::startThreeStepsBackAndContinue(work) + "quit\n";
    auto result = testing::runHeadless(work, script, {"--now", "2026-12-24 16:00"});
    ASSERT_EQ(result.exitCode, 0) << result.log;

    // Home, prayer, home, prayer.
    std::size_t at = 0;
    for (const char* scene : {"scene mainScene", "scene mainTerco", "scene mainScene", "scene mainTerco"}) {
        at = result.log.find(scene, at);
        ASSERT_NE(at, std::string::npos) << scene << "\n" << result.log;
        ++at;
    }

    const auto saved = nlohmann::json::parse(work.read("TercoSettings.json"), nullptr, false);
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["INDEX"], 3) << "three steps prayed";

    testing::Picture home0(work.file("home0.png")), home1(work.file("home.png"));
    testing::Picture step1(work.file("step1.png")), before(work.file("before.png")), after(work.file("after.png"));
    ASSERT_TRUE(home0.ok() && home1.ok() && step1.ok() && before.ok() && after.ok());
    // Continue (centred at (540, 600)) is offered only after the prayer left progress.
    EXPECT_FALSE(looksLikeButtonPaper(home0.at(270, 300)));
    EXPECT_TRUE(looksLikeButtonPaper(home1.at(270, 300)));

    // The middle of the prayer's text shows the prayer that was left, not
    // the first one (clear of the tools panel, which opens with the scene).
    const int textArea[] = {120, 280, 840, 640};
    const int moved = testing::differingPixels(step1, before, textArea[0], textArea[1], textArea[2], textArea[3]);
    const int same = testing::differingPixels(before, after, textArea[0], textArea[1], textArea[2], textArea[3]);
    EXPECT_GT(moved, 500) << "the first and the fourth prayer look alike: the check below would prove nothing";
    EXPECT_LT(same, moved / 20);
}

}  // namespace
}  // namespace terco
