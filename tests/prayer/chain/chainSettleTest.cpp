// The chain let go: once asleep it lies inside the screen and outside the
// message board; for the kinds held by their medal the loop lies over the
// board with its sides hanging down beside it, and the crown's chain, held
// by nothing, hangs from the two crowns with its crucifix on the floor.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "chainHarness.hpp"
#include "prayer/dataPhysic.hpp"

namespace terco {
namespace {

// Whether a point lies inside one of the board's outlines, placed at the
// board's centre.
bool isInsideTheBoard(engine::Point p, engine::Point board) {
    const dataPhysic shapes = dataPhysic::physicsData();
    for (const engine::Fixture& fixture : shapes.get("message")) {
        const auto* polygon = std::get_if<engine::FixturePolygon>(&fixture.shape);
        if (!polygon) continue;
        const std::vector<engine::Point>& v = polygon->vertices;
        bool inside = false;
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            const engine::Point a{v[i].x + board.x, v[i].y + board.y}, b{v[j].x + board.x, v[j].y + board.y};
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        if (inside) return true;
    }
    return false;
}

struct SettleCase {
    std::string name;
    int tipoTerco;
    bool drapesOverTheBoard;
};

class ChainSettling : public ::testing::TestWithParam<SettleCase> {};

// Some body of the chain touches the top half of each crown (radius 50).
void expectTheLoopOnBothCrowns(gameUI& ui) {
    for (const ChainObject& crown : ui.toys()) {
        const engine::Point c = crown.body.position();
        int resting = 0;
        for (const ChainObject& object : ui.chain()) {
            const engine::Point p = object.body.position();
            resting += p.y < c.y && std::hypot(p.x - c.x, p.y - c.y) < 50 + 40;
        }
        EXPECT_GT(resting, 0) << "nothing lies on the crown at x " << c.x;
    }
}

void runUntilAsleep(testing::ChainHarness& h) {
    for (int frame = 0; frame < 30 * 60 && h.world->awakeBodyCount() > 0; ++frame) h.frames(1);
    ASSERT_EQ(h.world->awakeBodyCount(), 0u) << "still awake after 30 s";
}

TEST_P(ChainSettling, HangsInsideTheScreen) {
    const SettleCase& c = GetParam();
    testing::ChainHarness h(c.tipoTerco);
    gameUI& ui = h.build();
    const engine::Point medal = ui.medal().body.position();
    ASSERT_NO_FATAL_FAILURE(runUntilAsleep(h));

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
        EXPECT_FALSE(isInsideTheBoard(p, {board.x, board.y})) << "place " << place;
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
        // Nothing holds the crown's chain: it has come down onto the
        // obstacles, its loop over both crowns and its crucifix on the floor.
        EXPECT_GT(ui.medal().body.position().y, medal.y);
        expectTheLoopOnBothCrowns(ui);
        const double floorTop = ui.bounds()[0].body.position().y - ui.bounds()[0].view->height() / 2;
        EXPECT_GT(ui.crucifix().body.position().y, floorTop - 260) << "the crucifix is not down on the floor";
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ChainSettling,
                         ::testing::Values(SettleCase{"rosary", 1, true}, SettleCase{"mercy", 2, true},
                                           SettleCase{"crown", 3, false}, SettleCase{"liberation", 4, true}),
                         [](const auto& info) { return info.param.name; });

// The crown is kicked at each of its fifteen beads; its hinges are stiff
// enough that the loop stays across the crowns rather than sliding off.
TEST(CrownChain, StaysOnTheCrownsThroughItsFifteenBeads) {
    testing::ChainHarness h(3);
    gameUI& ui = h.build();
    ASSERT_NO_FATAL_FAILURE(runUntilAsleep(h));
    for (int bead = 0; bead < 15; ++bead) {
        ui.kick();
        h.frames(2 * 60);
    }
    ASSERT_NO_FATAL_FAILURE(runUntilAsleep(h));
    expectTheLoopOnBothCrowns(ui);
}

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
