/*
 * Splits outlines into convex pieces and judges the result by its geometry, not by exact corners,
 * so the splitter may choose its cuts freely. Named outlines, typed in or generated as regular
 * polygons, run through one parameterised test that compares the summed area of the pieces with a
 * known value. Two plain tests cover outlines that must give nothing and a tighter corner limit.
 */
#include "engine/physics/convexSplit.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace engine {
namespace {

// Dropping the sign makes the result the same for either winding: a 10 by 10 square has a doubled
// area of 200 or -200, and both give 100.
double area(const Outline& outline) { return std::abs(doubleSignedArea(outline)) / 2; }

double totalArea(const std::vector<Outline>& pieces) {
    double sum = 0;
    for (const Outline& piece : pieces) sum += area(piece);
    return sum;
}

Outline regularPolygon(int corners, double radius) {
    Outline outline;
    for (int i = 0; i < corners; ++i)
        outline.push_back({radius * std::cos(2 * M_PI * i / corners), radius * std::sin(2 * M_PI * i / corners)});
    return outline;
}

struct SplitCase {
    std::string name;
    Outline outline;
    // Must be above zero, because the allowed error is this value times 1e-6.
    double expectedArea;
    // Inclusive bounds. Cutting a convex n-gon between its corners gives pieces whose (corners -
    // 2) add up to n - 2, so twentyCorners needs 18 / 6 = 3 pieces of at most 8 corners.
    std::size_t minPieces, maxPieces;
};

class ConvexSplitCases : public ::testing::TestWithParam<SplitCase> {};

// Whatever the outline, the pieces are convex, small enough for Box2D, wound
// one way, and cover exactly the outline's area.
TEST_P(ConvexSplitCases, PiecesAreConvexSmallAndCoverTheOutline) {
    const SplitCase& c = GetParam();
    const auto pieces = splitIntoConvex(c.outline, 8);
    // An empty result would pass the loop below without a single check, so the count comes first.
    ASSERT_GE(pieces.size(), c.minPieces);
    ASSERT_LE(pieces.size(), c.maxPieces);
    for (const Outline& piece : pieces) {
        EXPECT_LE(piece.size(), 8u);
        EXPECT_GE(piece.size(), 3u);
        EXPECT_TRUE(isConvex(piece));
        EXPECT_GT(doubleSignedArea(piece), 0);
    }
    // For an area of 100 the error may be 0.0001. That is tight enough to notice
    // repeatsAndStraightPoints keeping (0, 10.1) in place of (0, 10), which would give 100.5.
    EXPECT_NEAR(totalArea(pieces), c.expectedArea, 1e-6 * c.expectedArea);
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, ConvexSplitCases,
    ::testing::Values(
        SplitCase{"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 100, 1, 1},
        SplitCase{"squareOtherWinding", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 100, 1, 1},
        SplitCase{"octagon", regularPolygon(8, 50), area(regularPolygon(8, 50)), 1, 1},
        SplitCase{"twentyCorners", regularPolygon(20, 50), area(regularPolygon(20, 50)), 3, 6},
        SplitCase{"lShape", {{0, 0}, {30, 0}, {30, 10}, {10, 10}, {10, 40}, {0, 40}}, 30 * 10 + 10 * 30, 2, 2},
        // A crucifix outline: a tall bar crossed near its top.
        SplitCase{"cross",
                  {{-20, -250}, {20, -250}, {20, -100}, {170, -100}, {170, -60}, {20, -60}, {20, 230},
                   {-20, 230}, {-20, -60}, {-175, -60}, {-175, -100}, {-20, -100}},
                  40 * 480 + 150 * 40 + 155 * 40, 3, 6},
        SplitCase{"repeatsAndStraightPoints",
                  {{0, 0}, {0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}, {0, 10}, {0, 10.1}}, 100, 1, 1},
        // Crosses itself: its hull stands in for it.
        SplitCase{"bowTie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, 100, 1, 1}),
    [](const auto& info) { return info.param.name; });

TEST(ConvexSplit, OutlinesWithoutAreaGiveNoPiece) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Outline> degenerate = {
        {},
        {{1, 1}},
        {{0, 0}, {10, 0}},
        {{0, 0}, {5, 0}, {10, 0}},                // a line
        {{0, 0}, {0.1, 0}, {0, 0.1}},             // corners closer than the minimum edge
        {{0, 0}, {10, 0}, {nan, 10}},
        {{0, 0}, {10, 0}, {std::numeric_limits<double>::infinity(), 10}},
    };
    for (const Outline& outline : degenerate) EXPECT_TRUE(splitIntoConvex(outline).empty()) << outline.size();
}

TEST(ConvexSplit, SmallerVertexLimitGivesMorePieces) {
    const Outline octagon = regularPolygon(8, 50);
    const auto pieces = splitIntoConvex(octagon, 4);
    // By the same count as above, an octagon has 8 - 2 = 6 to share out and a four-cornered piece
    // takes 2, hence at least 3 pieces.
    EXPECT_GE(pieces.size(), 3u);
    for (const Outline& piece : pieces) EXPECT_LE(piece.size(), 4u);
    EXPECT_NEAR(totalArea(pieces), area(octagon), 1e-6 * area(octagon));
}

}  // namespace
}  // namespace engine
