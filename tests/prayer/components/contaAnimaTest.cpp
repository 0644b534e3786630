/*
 * Drives a bead sprite through rest, lighting and its end frame, and checks the sheet frame and
 * the action name at each stage. The tests insert the group that show() returns into the stage,
 * then call acao(), normal() or play() and let the runtime's clock move the sprite. The action is
 * the bare colour at rest, the colour plus "Anima" once lit and plus "Fim" on the end frame.
 */
#include "support/componentHarness.hpp"
#include "prayer/contaAnima.hpp"

namespace terco {
namespace {

class ContaAnimaTest : public ComponentTest {
protected:
    contaAnima bead{runtime.display()};
    engine::SpriteObject& show(const std::string& colour) {
        stageRoot().insert(bead.show(colour));
        return *bead.anime();
    }
};

TEST_F(ContaAnimaTest, EveryColourRestsLightsAndDarkensOnItsOwnFrames) {
    // Each colour owns seven consecutive frames: rest, five more up to fully lit, then the end
    // frame. Blue rests on 22, is lit on 27 and ends on 28, so blueDark starts at 29.
    const struct {
        const char* colour;
        int rest;
    } cases[] = {{"red", 1}, {"yellow", 8}, {"white", 15}, {"blue", 22}, {"blueDark", 29}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colour);
        contaAnima one(runtime.display());
        stageRoot().insert(one.show(c.colour));
        engine::SpriteObject& sprite = *one.anime();
        EXPECT_EQ(sprite.sheetFrame(), c.rest);
        one.acao();
        EXPECT_EQ(one.action(), std::string(c.colour) + "Anima");
        runtime.advance(1000);
        EXPECT_EQ(sprite.sheetFrame(), c.rest + 5);
        one.normal();
        EXPECT_EQ(one.action(), std::string(c.colour));
        EXPECT_EQ(sprite.sheetFrame(), c.rest);
        one.play(std::string(c.colour) + "Fim");
        EXPECT_EQ(sprite.sheetFrame(), c.rest + 6);
    }
}

TEST_F(ContaAnimaTest, BlueLightsThroughFrames22To27In800MsAndStaysLit) {
    engine::SpriteObject& sprite = show("blue");
    bead.acao();
    std::vector<int> seen{sprite.sheetFrame()};
    double lastChange = 0;
    const double start = runtime.now();
    // Ninety frames are about 1.5 s, well past the 800 ms run, so a run that looped would add
    // further entries to seen.
    for (int i = 0; i < 90; ++i) {
        runtime.frame();
        if (sprite.sheetFrame() != seen.back()) {
            seen.push_back(sprite.sheetFrame());
            lastChange = runtime.now() - start;
        }
    }
    EXPECT_EQ(seen, (std::vector<int>{22, 23, 24, 25, 26, 27}));
    // Six frames share 800 ms, about 133 ms each, so the last one appears after five shares, near
    // 667 ms. The tolerance is one frame at 60 a second.
    EXPECT_NEAR(lastChange, 800 * 5.0 / 6, 1000.0 / 60);
    EXPECT_EQ(sprite.sheetFrame(), 27);

    bead.normal();
    EXPECT_EQ(sprite.sheetFrame(), 22);
    EXPECT_EQ(bead.action(), "blue");
    bead.normal();  // already at rest
    runtime.advance(500);
    EXPECT_EQ(sprite.sheetFrame(), 22);
    EXPECT_EQ(bead.action(), "blue");
}

TEST_F(ContaAnimaTest, LightingALitBeadDoesNotRestartIt) {
    engine::SpriteObject& sprite = show("red");
    bead.acao();
    runtime.advance(400);
    const int midway = sprite.sheetFrame();
    // A restart would put the sprite back on frame 1, so the check below means something only once
    // it has moved on.
    ASSERT_GT(midway, 1);
    bead.acao();
    EXPECT_EQ(sprite.sheetFrame(), midway);
    EXPECT_EQ(bead.action(), "redAnima");
    runtime.advance(600);
    EXPECT_EQ(sprite.sheetFrame(), 6);
}

TEST_F(ContaAnimaTest, EndFrameAndClearedActionIgnoreLightingAndDarkening) {
    engine::SpriteObject& sprite = show("red");
    bead.play(std::string("redFim"));
    bead.acao();
    bead.normal();
    runtime.advance(1000);
    EXPECT_EQ(sprite.sheetFrame(), 7);
    EXPECT_EQ(bead.action(), "redFim");

    // Clearing the action leaves the picture alone: the sprite stays on red's end frame, 7.
    bead.play(std::nullopt);
    bead.acao();
    bead.normal();
    EXPECT_FALSE(bead.action().has_value());
    EXPECT_EQ(sprite.sheetFrame(), 7);
}

TEST_F(ContaAnimaTest, ABeadRemovedWhileLightingIsLeftAlone) {
    auto group = bead.show("white");
    engine::Group* placed = stageRoot().insert(std::move(group));
    bead.acao();
    runtime.advance(200);
    placed->removeSelf();
    runtime.advance(200);
    bead.acao();
    bead.normal();
    bead.play(std::string("whiteFim"));
    // The bead object outlives its sprite: anime() turns null, while play() still records the
    // action name.
    EXPECT_EQ(bead.anime(), nullptr);
    EXPECT_EQ(bead.action(), "whiteFim");
}

}  // namespace
}  // namespace terco
