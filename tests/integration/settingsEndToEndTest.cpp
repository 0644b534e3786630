// An English desktop, driven by taps only: the globe, Portuguese, the gear,
// music off and narrator on, a chaplet that the narration carries on by
// itself, then a restart that finds every option as it was left.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "support/runApp.hpp"

namespace terco {
namespace {

// Where things are on a 1080 x 1920 screen, in content units.
constexpr const char* kGotIt = "540 1152";        // the help overlay's button
constexpr const char* kGlobe = "1055 923";        // the language tab, strip closed
constexpr const char* kGlobeOpen = "905 923";     // the same tab, strip open
constexpr const char* kPortuguese = "1010 921";   // the first flag, strip open
constexpr const char* kGear = "1041 796";         // the settings button
constexpr const char* kBottomRoller = "540 1770";  // the open settings scroll's
constexpr const char* kStart = "540 360";
constexpr const char* kStepButton = "540 870";
// The switch of the k-th item shown in the settings scroll.
constexpr int kSwitchX = 842;
constexpr int switchY(int k) { return 233 + 125 * k; }

std::string tapSwitch(int k) { return "tap " + std::to_string(kSwitchX) + " " + std::to_string(switchY(k)) + "\n"; }

// Shots are at half scale: the switch box of item k, 104 x 97 units.
int differingSwitchPixels(const testing::Picture& a, const testing::Picture& b, int k) {
    int count = 0;
    for (int y = (switchY(k) - 45) / 2; y < (switchY(k) + 45) / 2; ++y)
        for (int x = (kSwitchX - 50) / 2; x < (kSwitchX + 50) / 2; ++x) {
            const testing::Rgb p = a.at(x, y), q = b.at(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60) ++count;
        }
    return count;
}

std::size_t countOf(const std::string& text, const std::string& part, std::size_t from = 0) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part, from); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(SettingsEndToEnd, PortugueseNarratorOnMusicOffThenPrayAndRestart) {
    testing::TempFolder work;
    // An earlier visit in Portuguese switched the narrator off.
    work.write("TercoSettings.json", R"({"NARRADOR": false, "IDIOMA": 3})");
    const std::vector<std::string> desktop{"--locale", "en_US", "--platform", "linux", "--now", "2026-12-24 16:00"};
    const std::string first = std::string("wait 2500\n") +
                              "tap " + kGotIt + "\n" +
                              "tap " + kGlobe + "\nwait 700\n" +
                              "tap " + kPortuguese + "\nwait 300\n" +
                              "tap " + kGlobeOpen + "\nwait 700\n" +
                              "tap " + kGear + "\nwait 1800\n" +
                              "shot " + work.file("before.png") + "\n" +
                              tapSwitch(1) +  // music off
                              tapSwitch(3) +  // narrator on
                              "wait 100\nshot " + work.file("after.png") + "\n" +
                              "tap " + kBottomRoller + "\nwait 1300\n" +
                              "tap " + kStart + "\nwait 2500\n" +
                              "tap " + kStepButton + "\n" +  // the start prompt waits for a touch
                              "wait 90000\nquit\n";
    auto result = testing::runHeadless(work, first, desktop);
    ASSERT_EQ(result.exitCode, 0) << result.log;
    const std::size_t prayer = result.log.find("scene mainTerco");
    ASSERT_NE(prayer, std::string::npos) << result.log;

    auto saved = nlohmann::json::parse(work.read("TercoSettings.json"), nullptr, false);
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["IDIOMA"], 1);
    EXPECT_EQ(saved["MUSICA"], false);
    EXPECT_EQ(saved["NARRADOR"], true);
    // One touch moved onto the second step (INDEX 1); the steps after it
    // came with the ends of the narrations alone.
    EXPECT_GE(saved["INDEX"].get<int>(), 3) << result.log;
    EXPECT_EQ(countOf(result.log, "save TercoSettings.json ok", prayer), static_cast<std::size_t>(saved["INDEX"].get<int>()))
        << "one save a step";

    testing::Picture before(work.file("before.png")), after(work.file("after.png"));
    ASSERT_TRUE(before.ok() && after.ok());
    EXPECT_GT(differingSwitchPixels(before, after, 1), 100) << "the music switch turned off";
    EXPECT_GT(differingSwitchPixels(before, after, 3), 100) << "the narrator switch turned on";
    EXPECT_LT(differingSwitchPixels(before, after, 2), 10) << "the vibration switch untouched";

    // Restarted, the options are as they were left.
    const std::string second = std::string("wait 2500\n") + "tap " + kGear + "\nwait 1800\n" + "shot " +
                               work.file("reopened.png") + "\nquit\n";
    result = testing::runHeadless(work, second, desktop);
    ASSERT_EQ(result.exitCode, 0) << result.log;
    testing::Picture reopened(work.file("reopened.png"));
    ASSERT_TRUE(reopened.ok());
    for (int k = 1; k <= 8; ++k) EXPECT_LT(differingSwitchPixels(after, reopened, k), 10) << "item " << k;
    saved = nlohmann::json::parse(work.read("TercoSettings.json"), nullptr, false);
    EXPECT_EQ(saved["IDIOMA"], 1);
    EXPECT_EQ(saved["MUSICA"], false);
    EXPECT_EQ(saved["NARRADOR"], true);
}

}  // namespace
}  // namespace terco
