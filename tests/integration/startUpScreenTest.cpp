#include <gtest/gtest.h>

#include <cstdlib>

#include "support/runApp.hpp"

namespace terco {
namespace {

bool nearColour(testing::Rgb c, int r, int g, int b) {
    return std::abs(c.r - r) <= 2 && std::abs(c.g - g) <= 2 && std::abs(c.b - b) <= 2;
}

TEST(StartUpScreen, TheLoadingImageSitsOnTheBlueBackgroundWithLetterboxBars) {
    testing::TempFolder work;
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

TEST(StartUpScreen, ACorruptSettingsFileNeverStopsTheApp) {
    testing::TempFolder work;
    work.write("TercoSettings.json", std::string("\x00\xff{[", 4));
    auto result = testing::runHeadless(work, "wait 2000\nquit\n");
    EXPECT_EQ(result.exitCode, 0) << result.log;
    EXPECT_TRUE(result.log.find("scene mainScene") != std::string::npos) << result.log;
}

}  // namespace
}  // namespace terco
