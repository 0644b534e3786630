// The scene drawn by the real software renderer: after the chain has
// settled it lies wholly on screen and drapes over the message board, its
// top row above the board and its sides beside it.
#include <SDL.h>
#include <SDL_image.h>

#include "prayerSceneFixture.hpp"

namespace terco::testing {
namespace {

class PrayerSceneRender : public PrayerSceneTest {};

TEST_F(PrayerSceneRender, SettledChainDrapesOverTheBoardOnScreen) {
    TestAppOptions options;
    docs_.write("TercoSettings.json", freshSettings().dump());
    auto runtimeOptions = runtimeOptionsFor(docs_, options);
    runtimeOptions.backend = engine::Backend::headless;
    app_ = std::make_unique<App>(runtimeOptions);
    app_->start("mainTerco");
    advance(6000);
    ASSERT_EQ(runtime().scenes().currentName(), "mainTerco");
    const std::string shot = docs_.file("settled.png");
    ASSERT_TRUE(runtime().screenshot(shot));

    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_NE(picture, nullptr);
    EXPECT_GT(picture->w, 0);
    EXPECT_NEAR(static_cast<double>(picture->h) / picture->w, 1920.0 / 1080.0, 0.01);
    SDL_FreeSurface(picture);

    // The board's body: x 73..998, y 100..487 around its centre (540, 445).
    const engine::DisplayObject* board = controller().chain().messageBoard();
    ASSERT_NE(board, nullptr);
    const double boardLeft = board->x - 467, boardRight = board->x + 458, boardTop = board->y - 344.5,
                 boardBottom = board->y + 42.5;
    int above = 0, leftOf = 0, rightOf = 0;
    for (const ChainObject& object : controller().chain().chain()) {
        const engine::Point p = object.body.position();
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x, 1080);
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.y, 1920);
        const bool besideBoard = p.y > boardTop + 20 && p.y < boardBottom - 20;
        if (p.y < boardTop && p.x > boardLeft + 100 && p.x < boardRight - 100) ++above;
        if (besideBoard && p.x < boardLeft) ++leftOf;
        if (besideBoard && p.x > boardRight) ++rightOf;
        const bool insideBoard = p.x > boardLeft + 30 && p.x < boardRight - 30 && p.y > boardTop + 30 &&
                                 p.y < boardBottom - 60;
        EXPECT_FALSE(insideBoard) << "an object fell through the board at " << p.x << ", " << p.y;
    }
    EXPECT_GT(above, 20) << "the loop's top row rests on the board's top";
    EXPECT_GT(leftOf, 10);
    EXPECT_GT(rightOf, 10);
}

}  // namespace
}  // namespace terco::testing
