/*
 * Checks a column of square tiles built to cover a given height. The tile count is the height
 * divided by the tile size, rounded up, and create makes that many images from one picture. The
 * sign of the scale decides on which side of x zero they lie.
 */
#include "support/componentHarness.hpp"
#include "prayer/tileVertical.hpp"

namespace terco {
namespace {

using TileVerticalTest = ComponentTest;

TEST_F(TileVerticalTest, TheColumnCoversTheVisibleHeight) {
    // A remainder costs one more tile: 1920 / 250 is 7.68 and gives 8. A size of zero or less, or
    // no height, gives an empty column.
    const struct {
        double height, size;
        int tiles;
    } cases[] = {{2000, 250, 8}, {2001, 250, 9}, {1920, 250, 8}, {2400, 250, 10},
                 {100, 250, 1},  {1920, 0, 0},   {1920, -5, 0},  {0, 250, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.height << " / " << c.size);
        EXPECT_EQ(tileVertical::tileCount(c.height, c.size), c.tiles);
        auto column = tileVertical(runtime.display(), c.height).create("assets/tile01.png", c.size, 1);
        EXPECT_EQ(column->numChildren(), static_cast<std::size_t>(c.tiles));
    }
}

TEST_F(TileVerticalTest, TilesHangFromXZeroToTheSideTheScaleSays) {
    for (double scale : {1.0, -1.0}) {
        SCOPED_TRACE(scale);
        auto column = tileVertical(runtime.display(), 1920).create("assets/tile01.png", 250, scale);
        engine::Group* placed = stageRoot().insert(std::move(column));
        ASSERT_EQ(placed->numChildren(), 8u);
        for (std::size_t i = 0; i < placed->numChildren(); ++i) {
            auto* tile = static_cast<engine::ImageObject*>(placed->child(i));
            EXPECT_EQ(tile->path, "assets/tile01.png");
            EXPECT_DOUBLE_EQ(tile->width(), 250);
            EXPECT_DOUBLE_EQ(tile->height(), 250);
            // This y is the tile's centre, so the first tile reaches from -125 to 125 and the
            // column starts half a tile above its origin.
            EXPECT_DOUBLE_EQ(tile->y, 250.0 * i);
        }
        const engine::Rect bounds = placed->childBounds();
        EXPECT_DOUBLE_EQ(bounds.x, scale > 0 ? 0 : -250);
        EXPECT_DOUBLE_EQ(bounds.w, 250);
        EXPECT_DOUBLE_EQ(bounds.y, -125);
        EXPECT_DOUBLE_EQ(bounds.h, 8 * 250);
        placed->removeSelf();
    }
}

}  // namespace
}  // namespace terco
