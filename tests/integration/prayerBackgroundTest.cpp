// The prayer scene's picture is drawn for the phone's columns, bottom-left
// corner at (0, 1920). A 3:4 tablet (1536 x 2048 units: x -228 to 1308, y
// -64 to 1984) shows more to the left and below, a long phone (1080 x 2340:
// y -210 to 2130) more below. There the picture must go on without a seam,
// with no dark pillar where the chain's invisible walls stand (x -15 and
// 1090), and without the app's bare blue showing under the clouds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/runApp.hpp"

namespace terco {
namespace {

constexpr double scale = 0.5;
const testing::Rgb appBlue{77, 127, 159};

int difference(testing::Rgb a, testing::Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }
int brightness(testing::Rgb c) { return c.r + c.g + c.b; }

struct Screen {
    const char* name;
    double width, height;
    double left() const { return (1080 - width) / 2; }
    double top() const { return (1920 - height) / 2; }
};

struct Shot {
    Shot(const testing::TempFolder& work, const Screen& screen) : screen(screen), picture(work.file("p.png")) {}
    // The colour at a point in content units.
    testing::Rgb at(double x, double y) const {
        return picture.at(static_cast<int>((x - screen.left()) * scale), static_cast<int>((y - screen.top()) * scale));
    }
    Screen screen;
    testing::Picture picture;
};

// How much darker the darkest of the columns (or rows) from `from` to `to`
// is, averaged along the band across them, than its neighbours 4 units
// either side: the edge of a pillar or a crease where a picture meets its
// mirror shows as a dip; the gentle valley a mirrored gradient makes does not.
double deepestDip(const Shot& shot, bool columns, double from, double to, double bandFrom, double bandTo) {
    const double step = 1 / scale, reach = 4;
    auto mean = [&](double line) {
        double sum = 0;
        int n = 0;
        for (double across = bandFrom; across <= bandTo; across += step, ++n)
            sum += brightness(columns ? shot.at(line, across) : shot.at(across, line));
        return sum / n;
    };
    double deepest = 0;
    for (double line = from; line <= to; line += step)
        deepest = std::max(deepest, (mean(line - reach) + mean(line + reach)) / 2 - mean(line));
    return deepest;
}

class PrayerBackground : public ::testing::TestWithParam<int> {};

TEST_P(PrayerBackground, GoesOnToTheTabletsSidesAndUnderTheContentWithoutASeam) {
    const int kind = GetParam();
    const char* scenes[] = {"", "mainTerco", "mainTercoMsr", "mainTercoCns", "mainTercoLib"};
    for (const Screen& screen : {Screen{"tablet", 1536, 2048}, Screen{"long phone", 1080, 2340}}) {
        SCOPED_TRACE(screen.name);
        testing::TempFolder work;
        work.write("TercoSettings.json", R"({"VERSION": 135, "MUSICA": false, "NARRADOR": false, "TIPO_TERCO": )" +
                                             std::to_string(kind) + "}");
        const std::string size = std::to_string(int(screen.width)) + "x" + std::to_string(int(screen.height));
        // Long enough for the chain to come to rest above the bands looked at.
        auto result = testing::runHeadless(work, "wait 15000\nshot " + work.file("p.png") + "\nquit\n",
                                           {"--screen", size, "--scale", "0.5", "--scene", scenes[kind]});
        ASSERT_EQ(result.exitCode, 0) << result.log;
        const Shot shot(work, screen);
        ASSERT_TRUE(shot.picture.ok());

        // The rows between the chain's lowest reach and the screen's bottom.
        const double bottom = screen.top() + screen.height;
        const double rowsFrom = 1840, rowsTo = bottom - 8;
        if (screen.left() < 0) {
            // From the left tile column's vine to the content's first columns,
            // and from the chain's reach on the right to the right tile column.
            EXPECT_LT(deepestDip(shot, true, -140, 40, rowsFrom, rowsTo), 12) << "a dark column on the left";
            EXPECT_LT(deepestDip(shot, true, 1075, 1220, rowsFrom, rowsTo), 12) << "a dark column on the right";
            int bare = 0, rows = 0;
            for (double y = rowsFrom; y <= rowsTo; y += 1 / scale, ++rows) bare += difference(shot.at(-110, y), appBlue) < 12;
            EXPECT_EQ(bare, 0) << bare << " of " << rows << " rows show the bare app colour left of the picture";
        }
        // Across the picture's bottom edge, right of the crucifix (which lies
        // on the floor in the crown's scene) and of the chain's walls.
        const double from = screen.width > 1080 ? 1100 : 760, to = from + 120;
        // The seam would lie on 1920; the chain, resting just above on a long
        // phone, keeps out of these rows.
        EXPECT_LT(deepestDip(shot, false, 1910, 1940, from, to), 12) << "a dark row at the picture's bottom";
        int bare = 0, rows = 0;
        for (double y = 1936; y <= bottom - 8; y += 1 / scale, ++rows) bare += difference(shot.at(to, y), appBlue) < 12;
        EXPECT_EQ(bare, 0) << bare << " of " << rows << " rows show the bare app colour below the picture";
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PrayerBackground, ::testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "kind" + std::to_string(info.param); });

}  // namespace
}  // namespace terco
