/*
 * Checks a progress bar made of two centred rectangles, a background and a fill drawn over it.
 * Calling setProgress turns a current value and a maximum into the fill's scale and position, or
 * hides the fill when there is nothing to show. The tests read the result as the fill's two edges,
 * so they do not depend on how scale and position are combined.
 */
#include <stdexcept>

#include "support/componentHarness.hpp"
#include "prayer/ProgressBar.hpp"

namespace terco {
namespace {

class ProgressBarTest : public ComponentTest {
protected:
    ProgressBar* bar = stageRoot().add<ProgressBar>(runtime.display(), engine::Color{1, 0.6353, 0, 1},
                                                    engine::Color{1, 0.4667, 0, 1}, 500, 20);
    // The fill's left and right edges in the bar's space.
    std::pair<double, double> fillEdges() const {
        // The fill's x is its centre, so half of its scaled width lies on either side. At a
        // quarter of 500 the width is 125 and the centre -187.5, which gives edges at -250 and
        // -125.
        const engine::RectShape& fill = bar->fillBar();
        const double half = fill.width() * fill.xScale / 2;
        return {fill.x - half, fill.x + half};
    }
};

TEST_F(ProgressBarTest, TwoBarsOfOneSizeCentredOnTheOrigin) {
    ASSERT_EQ(bar->numChildren(), 2u);
    EXPECT_EQ(bar->child(0), &bar->background());
    EXPECT_EQ(bar->child(1), &bar->fillBar());
    for (const engine::RectShape* rect : {&bar->background(), &bar->fillBar()}) {
        EXPECT_DOUBLE_EQ(rect->x, 0);
        EXPECT_DOUBLE_EQ(rect->y, 0);
        EXPECT_DOUBLE_EQ(rect->width(), 500);
        EXPECT_DOUBLE_EQ(rect->height(), 20);
        EXPECT_DOUBLE_EQ(rect->strokeWidth, 0);
    }
    EXPECT_DOUBLE_EQ(bar->background().fill.g, 0.6353);
    EXPECT_DOUBLE_EQ(bar->fillBar().fill.g, 0.4667);
}

// A ratio above 1 is held at the full width, so 150 of 100 ends at 250. A current value or a
// maximum of zero hides the fill, as does a negative current value.
TEST_F(ProgressBarTest, TheFillStartsAtTheLeftEdgeAndCoversTheRatio) {
    const struct {
        double current, max;
        bool visible;
        double right;  // the fill's right edge; the left one is always -250
    } cases[] = {
        {50, 100, true, 0}, {100, 100, true, 250}, {1, 4, true, -125},    {3, 12, true, -125}, {0, 100, false, 0},
        {0, 0, false, 0},   {5, 0, false, 0},      {150, 100, true, 250}, {-5, 100, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.current << "/" << c.max);
        bar->setProgress(100, 100);  // a visible fill first, so hiding is seen
        bar->setProgress(c.current, c.max);
        EXPECT_EQ(bar->fillBar().isVisible, c.visible);
        // A hidden fill has no edges worth checking; the 0 in those rows is a filler.
        if (!c.visible) continue;
        EXPECT_NEAR(fillEdges().first, -250, 1e-9);
        EXPECT_NEAR(fillEdges().second, c.right, 1e-9);
    }
}

TEST_F(ProgressBarTest, AMissingArgumentIsAnErrorNamingIt) {
    const struct {
        std::optional<double> current, max;
        const char* named;
    } cases[] = {{std::nullopt, 10, "current"}, {3, std::nullopt, "max"}, {std::nullopt, std::nullopt, "current"}};
    // With both arguments missing the error names "current", so that one is checked first.
    for (const auto& c : cases) {
        try {
            bar->setProgress(c.current, c.max);
            ADD_FAILURE() << "no error for a missing " << c.named;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace terco
