// The chain let go: after ten seconds it hangs inside the screen, and for the
// kinds held by their medal the loop lies over the message board with its
// sides hanging down beside it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "chainHarness.hpp"

namespace terco {
namespace {

struct SettleCase {
    std::string name;
    int tipoTerco;
    bool drapesOverTheBoard;
};

class ChainSettling : public ::testing::TestWithParam<SettleCase> {};

TEST_P(ChainSettling, HangsInsideTheScreen) {
    const SettleCase& c = GetParam();
    testing::ChainHarness h(c.tipoTerco);
    gameUI& ui = h.build();
    const engine::Point medal = ui.medal().body.position();
    h.frames(600);

    const engine::DisplayObject& board = *ui.messageBoard();
    const double boardTop = board.y - board.height() / 2;
    const double boardLeft = board.x - board.width() / 2, boardRight = board.x + board.width() / 2;
    int overTheBoard = 0, leftOfIt = 0, rightOfIt = 0;
    for (std::size_t place = 0; place < ui.chain().size(); ++place) {
        const engine::Point p = ui.chain()[place].body.position();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << "place " << place;
        EXPECT_GT(p.x, 0) << "place " << place;
        EXPECT_LT(p.x, 1080) << "place " << place;
        EXPECT_LT(p.y, 1920) << "place " << place;
        // Nothing is left up above the screen; where the loop bends round
        // the board's top corners its stiff welds hold it in an arc that
        // reaches a little above the top edge.
        EXPECT_GT(p.y, -32) << "place " << place;
        overTheBoard += p.x > boardLeft && p.x < boardRight && p.y < boardTop + 40;
        leftOfIt += p.x < boardLeft && p.y > boardTop && p.y < board.y;
        rightOfIt += p.x > boardRight && p.y > boardTop && p.y < board.y;
    }
    if (c.drapesOverTheBoard) {
        EXPECT_GT(overTheBoard, 30);
        EXPECT_GT(leftOfIt, 10);
        EXPECT_GT(rightOfIt, 10);
        EXPECT_NEAR(ui.medal().body.position().x, medal.x, 1e-3);
        EXPECT_NEAR(ui.medal().body.position().y, medal.y, 1e-3);
        // The crucifix hangs below the medal.
        EXPECT_GT(ui.crucifix().body.position().y, medal.y + 300);
    } else {
        // Nothing holds the crown's chain: it has come down onto the obstacles.
        EXPECT_GT(ui.medal().body.position().y, medal.y);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ChainSettling,
                         ::testing::Values(SettleCase{"rosary", 1, true}, SettleCase{"mercy", 2, true},
                                           SettleCase{"crown", 3, false}, SettleCase{"liberation", 4, true}),
                         [](const auto& info) { return info.param.name; });

// Brightness of the pixels of a PNG, row by row.
struct Brightness {
    explicit Brightness(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) return;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) return;
        width = rgba->w;
        height = rgba->h;
        for (int y = 0; y < height; ++y) {
            const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < width; ++x) values.push_back(row[4 * x] + row[4 * x + 1] + row[4 * x + 2]);
        }
        SDL_FreeSurface(rgba);
    }
    int at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height ? values[y * width + x] : 0; }
    int width = 0, height = 0;
    std::vector<int> values;
};

// Drawn by the headless renderer, the crucifix and every bead are where
// their bodies are. The picture is kept in the build folder for a look.
TEST(ChainPicture, TheSettledRosaryIsDrawnWhereItsBodiesAre) {
    testing::ChainHarness h(1, engine::Backend::headless);
    gameUI& ui = h.build();
    h.frames(600);
    const std::string path = std::string(TERCO_ASSET_ROOT) + "/chain_rosary.png";
    ASSERT_TRUE(h.runtime->screenshot(path));
    const Brightness picture(path);
    ASSERT_GT(picture.width, 0);
    const double toPixels = picture.width / 1080.0;
    auto isDark = [&](engine::Point p) {
        return picture.at(static_cast<int>(p.x * toPixels), static_cast<int>(p.y * toPixels)) < 60;
    };
    // The crucifix's upright, a little below its centre.
    const engine::Point crucifix = ui.crucifix().body.position();
    EXPECT_FALSE(isDark({crucifix.x, crucifix.y + 100}));
    // Every bead is drawn at its body, whether on the board or on the black.
    int drawnBeads = 0;
    for (int n = 1; n <= static_cast<int>(ui.beadCount()); ++n)
        drawnBeads += !isDark(ui.bead(n)->body.position());
    EXPECT_EQ(drawnBeads, static_cast<int>(ui.beadCount()));
    EXPECT_TRUE(isDark({20, 1900}));
}

}  // namespace
}  // namespace terco
