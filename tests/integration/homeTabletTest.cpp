// On a 3:4 tablet (1536 x 2048 units) the home screen's frame runs from
// -228 to 1308, wider than the phone's 1080 columns: the kind background
// must carry its sky on to the right edge, with no seam where a phone-wide
// picture would end (at 852).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/runApp.hpp"

namespace terco {
namespace {

constexpr double scale = 0.25, left = -228, top = -64;
int px(double x) { return static_cast<int>((x - left) * scale); }
int py(double y) { return static_cast<int>((y - top) * scale); }

int difference(testing::Rgb a, testing::Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

TEST(HomeOnATablet, TheKindBackgroundReachesTheRightEdgeWithoutASeam) {
    for (int kind = 1; kind <= 4; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        testing::TempFolder work;
        work.write("TercoSettings.json",
                   R"({"VERSION": 135, "MUSICA": false, "TIPO_TERCO": )" + std::to_string(kind) + "}");
        auto result = testing::runHeadless(work, "wait 2500\nshot " + work.file("home.png") + "\nquit\n",
                                           {"--screen", "1536x2048", "--scale", "0.25", "--locale", "pt_BR"});
        ASSERT_EQ(result.exitCode, 0) << result.log;
        testing::Picture shot(work.file("home.png"));
        ASSERT_TRUE(shot.ok());
        ASSERT_EQ(shot.width(), 384);

        // Rows below the harp angel and above the bottom panel, where only
        // the background lies at these columns.
        const testing::Rgb app{77, 127, 159};
        long seam = 0, bare = 0, rows = 0;
        for (int y = py(1250); y <= py(1640); ++y, ++rows) {
            seam += difference(shot.at(px(852) - 2, y), shot.at(px(852) + 2, y));
            if (difference(shot.at(px(1300), y), app) < 12) ++bare;
        }
        EXPECT_LT(seam / rows, 12) << "a step in colour down the column where a phone-wide picture ends";
        EXPECT_EQ(bare, 0) << bare << " of " << rows << " rows show the bare app colour at the right edge";
    }
}

}  // namespace
}  // namespace terco
