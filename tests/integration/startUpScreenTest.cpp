/*
 * Runs the whole app headless with a short script, then judges it by its exit code, its log, its
 * screenshots and the settings file left in the work folder. Two tests look at the loading
 * screen's pixels on a taller and on a wider screen. The others follow the scene lines of the log
 * up to the home screen, with no settings file and with a range of unusable ones, and check that
 * start-up neither stops nor writes. Every run has its own temporary folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/runApp.hpp"

namespace terco {
namespace {

bool nearColour(testing::Rgb c, int r, int g, int b) {
    // Allows 2 steps per channel for rounding when the picture is scaled, so a red of 77 matches
    // 75 to 79.
    return std::abs(c.r - r) <= 2 && std::abs(c.g - g) <= 2 && std::abs(c.b - b) <= 2;
}

TEST(StartUpScreen, TheLoadingImageSitsOnTheBlueBackgroundWithLetterboxBars) {
    testing::TempFolder work;
    // 600 ms is still within the loading screen. At a scale of 0.25 the 1080 x 2400 screen gives a
    // shot of 270 x 600 pixels.
    auto result = testing::runHeadless(work, "wait 600\nshot " + work.file("a.png") + "\nquit\n",
                                       {"--screen", "1080x2400", "--scale", "0.25"});
    ASSERT_EQ(result.exitCode, 0) << result.log;
    testing::Picture shot(work.file("a.png"));
    ASSERT_TRUE(shot.ok());
    EXPECT_EQ(shot.width(), 270);
    EXPECT_EQ(shot.height(), 600);
    // The bars above and below the content area (60 px each at this scale)
    // show the background colour.
    for (int y : {5, 30, 570, 595})
        for (int x : {5, 135, 265}) EXPECT_TRUE(nearColour(shot.at(x, y), 77, 127, 159)) << x << "," << y;
    EXPECT_TRUE(result.log.find("scene loadingscreen") != std::string::npos);
    EXPECT_FALSE(work.exists("TercoSettings.json"));
}

TEST(StartUpScreen, OnAWiderScreenTheBarsAreAtTheSidesAndTheLoadingImageIsInTheMiddle) {
    testing::TempFolder work;
    // 400 ms of fade-in, then 500 ms of waiting: at 700 ms the loading image is fully in.
    auto result = testing::runHeadless(work, "wait 700\nshot " + work.file("a.png") + "\nquit\n",
                                       {"--screen", "1440x1920", "--scale", "0.25"});
    ASSERT_EQ(result.exitCode, 0) << result.log;
    testing::Picture shot(work.file("a.png"));
    ASSERT_TRUE(shot.ok());
    ASSERT_EQ(shot.width(), 360);
    ASSERT_EQ(shot.height(), 480);
    // 180 content units (45 px) of bar on each side.
    for (int x : {3, 40, 320, 356})
        for (int y : {5, 240, 475}) EXPECT_TRUE(nearColour(shot.at(x, y), 77, 127, 159)) << x << "," << y;
    // The loading picture's glow lights the middle of the content area.
    const testing::Rgb middle = shot.at(180, 225);
    // The plain background adds up to 77 + 127 + 159 = 363, so a sum above 600 can't come from it
    // and shows that the picture is really drawn.
    EXPECT_GT(middle.r + middle.g + middle.b, 3 * 200) << middle.r << "," << middle.g << "," << middle.b;
}

// Every scene change is one line of the log, in order.
std::vector<std::string> sceneLines(const std::string& log) {
    std::vector<std::string> scenes;
    std::size_t start = 0;
    while (start < log.size()) {
        std::size_t end = log.find('\n', start);
        // A last line without a line break runs to the end of the log. The start then moves past
        // the size and ends the loop.
        if (end == std::string::npos) end = log.size();
        const std::string line = log.substr(start, end - start);
        // Searching backwards from position 0 matches only at the beginning, so a line that merely
        // mentions a scene is not counted.
        if (line.rfind("scene ", 0) == 0) scenes.push_back(line);
        start = end + 1;
    }
    return scenes;
}

TEST(StartUpScreen, TheLogNamesEachSceneOnceAndAFirstStartSavesNothing) {
    testing::TempFolder work;
    auto result = testing::runHeadless(work, "wait 2000\nquit\n");
    ASSERT_EQ(result.exitCode, 0) << result.log;
    EXPECT_EQ(sceneLines(result.log), (std::vector<std::string>{"scene loadingscreen", "scene mainScene"}))
        << result.log;
    // The log and the folder are checked separately, so a save that was logged but left no file
    // would be noticed too.
    EXPECT_EQ(result.log.find("save "), std::string::npos) << result.log;
    EXPECT_FALSE(work.exists("TercoSettings.json"));
}

// One settings file to start with. The name becomes part of the test's name, so it must be unique
// and made of letters, digits or underscores.
struct BadSettings {
    const char* name;
    std::string content;
};

class StartUpWithBadSettings : public ::testing::TestWithParam<BadSettings> {};

// The file is compared by a plain truth check, so a mismatch reports only the failure and doesn't
// print the contents, which reach 20 MiB in one case.
TEST_P(StartUpWithBadSettings, ReachesTheHomeScreenAndLeavesTheFileAsItWas) {
    testing::TempFolder work;
    work.write("TercoSettings.json", GetParam().content);
    auto result = testing::runHeadless(work, "wait 2000\nquit\n");
    EXPECT_EQ(result.exitCode, 0) << result.log;
    EXPECT_EQ(sceneLines(result.log), (std::vector<std::string>{"scene loadingscreen", "scene mainScene"}))
        << result.log;
    // Nothing saves on the way in, so the file is replaced only by a later save.
    EXPECT_TRUE(work.read("TercoSettings.json") == GetParam().content);
}

// The cases range from text that is not JSON, through valid JSON that is not an object, to objects
// with wrong types, values out of range and sheer size. The binary case passes its length of 4
// because its first byte is zero, and without a length the string would end there and repeat the
// empty case.
INSTANTIATE_TEST_SUITE_P(
    Files, StartUpWithBadSettings,
    ::testing::Values(BadSettings{"empty", ""}, BadSettings{"binary", std::string("\x00\xff{[", 4)},
                      BadSettings{"notJson", "INDEX=3"}, BadSettings{"array", "[1, 2, 3]"},
                      BadSettings{"string", "\"TercoSettings\""},
                      BadSettings{"wrongTypes", R"({"INDEX": "3", "IDIOMA": [1], "NARRADOR": "yes", "TIPO_TERCO": "x"})"},
                      BadSettings{"outOfRange",
                                  R"({"IDIOMA": 7, "MISTERIO": 9, "INDEX": -5, "TIPO_TERCO": 0, "IDMUSICA": 5})"},
                      BadSettings{"hugeIndex", R"({"IDIOMA": 0, "INDEX": 1000000000000, "TIPO_ROSARIO": 4})"},
                      BadSettings{"huge", "{\"PAD\": \"" + std::string(20 * 1024 * 1024, 'x') + "\"}"}),
    [](const ::testing::TestParamInfo<BadSettings>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace terco
