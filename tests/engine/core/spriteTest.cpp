// Bead lighting, the fire of the liturgy candle and the angels' hands all
// run as sheet sequences; a sequence that ends a frame early or loops once
// too often shows at once on screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/group.hpp"
#include "engine/display/sprite.hpp"
#include "engine/display/stage.hpp"

namespace engine {
namespace {

// Seven columns by five rows of 64-unit cells. Frames are numbered from 1, so the second row
// begins at frame 8.
ImageSheet gridOf35() {
    ImageSheet sheet;
    sheet.path = "assets/contas.png";
    sheet.frameWidth = 64;
    sheet.frameHeight = 64;
    sheet.frames = 35;
    sheet.columns = 7;
    return sheet;
}

TEST(ImageSheet, FramesAreCutRowByRow) {
    const ImageSheet sheet = gridOf35();
    // Frame n lies in column (n - 1) % 7 and row (n - 1) / 7: frame 35 gives column 6 and row 4,
    // thus x 384 and y 256. The out-of-range numbers 0 and 36 must yield the cells of frames 1 and
    // 35.
    const struct {
        int frame;
        double x, y;
    } cases[] = {{1, 0, 0}, {7, 384, 0}, {8, 0, 64}, {35, 384, 256}, {0, 0, 0}, {36, 384, 256}};
    for (const auto& c : cases) {
        const Rect r = sheet.frameRect(c.frame);
        EXPECT_DOUBLE_EQ(r.x, c.x) << c.frame;
        EXPECT_DOUBLE_EQ(r.y, c.y) << c.frame;
        EXPECT_DOUBLE_EQ(r.w, 64);
        EXPECT_DOUBLE_EQ(r.h, 64);
    }
}

struct PlayCase {
    const char* what;
    SpriteSequence sequence;
    double playedMs;
    int frame;       // within the sequence
    int sheetFrame;  // in the sheet
    bool playing;
    // How often the listener must hear of a new loop and of the end.
    int loops, ends;
};

class SpritePlayback : public ::testing::TestWithParam<PlayCase> {};

TEST_P(SpritePlayback, ShowsTheFrameItsTimeCallsFor) {
    const PlayCase& c = GetParam();
    SpriteObject sprite(gridOf35(), {c.sequence});
    int loops = 0, ends = 0;
    sprite.setListener([&](SpriteObject&, SpritePhase phase) {
        loops += phase == SpritePhase::loop;
        ends += phase == SpritePhase::ended;
    });
    sprite.setSequence(c.sequence.name);
    sprite.play();
    // Frame by frame, as the stage advances sprites.
    const double frameMs = 1000.0 / 60.0;
    // Only whole steps are played, so 583 ms means 34 steps, about 566.7 ms. The small allowance
    // keeps rounding in the running sum from dropping a step that should land on playedMs, as the
    // fifteenth does at 250 ms.
    for (double t = 0; t + frameMs <= c.playedMs + 1e-9; t += frameMs) sprite.advance(frameMs);
    EXPECT_EQ(sprite.frame(), c.frame);
    EXPECT_EQ(sprite.sheetFrame(), c.sheetFrame);
    EXPECT_EQ(sprite.isPlaying(), c.playing);
    EXPECT_EQ(loops, c.loops);
    EXPECT_EQ(ends, c.ends);
}

SpriteSequence lighting(int loopCount) {
    SpriteSequence s;
    s.name = "lighting";
    // Sheet frames 8 to 13, so frame 3 of this sequence is sheet frame 10.
    s.start = 8;
    s.count = 6;
    s.time = 600;  // 100 ms a frame
    s.loopCount = loopCount;
    return s;
}

SpriteSequence listed() {
    SpriteSequence s;
    s.name = "flicker";
    s.frames = {3, 1, 2};
    s.time = 300;
    s.loopCount = 0;
    return s;
}

// With two loops the passes end at 600 and 1200 ms: the first reports a loop, the second reports
// the end and no further loop. The endless case restarts at 600, 1200 and 1800 ms, so 1850 ms is
// 50 ms into frame 1 after three loops.
INSTANTIATE_TEST_SUITE_P(
    Sequences, SpritePlayback,
    ::testing::Values(PlayCase{"startsOnItsFirstFrame", lighting(1), 0, 1, 8, true, 0, 0},
                      PlayCase{"stepsEveryHundredMs", lighting(1), 250, 3, 10, true, 0, 0},
                      PlayCase{"lastFrameShowsItsFullTime", lighting(1), 583, 6, 13, true, 0, 0},
                      PlayCase{"endsOnceAndStaysOnItsLastFrame", lighting(1), 2000, 6, 13, false, 0, 1},
                      PlayCase{"twoLoopsThenEnd", lighting(2), 1250, 6, 13, false, 1, 1},
                      PlayCase{"foreverKeepsLooping", lighting(0), 1850, 1, 8, true, 3, 0},
                      PlayCase{"explicitFramesInTheirOrder", listed(), 150, 2, 1, true, 0, 0},
                      PlayCase{"explicitFramesLoop", listed(), 333.4, 1, 3, true, 1, 0}),
    [](const ::testing::TestParamInfo<PlayCase>& info) { return std::string(info.param.what); });

TEST(SpriteObject, SettingASequenceStopsOnItsFirstFrameAndUnknownNamesAreIgnored) {
    SpriteSequence rest;
    rest.name = "rest";
    rest.start = 1;
    rest.count = 1;
    SpriteObject sprite(gridOf35(), {rest, lighting(1)});
    sprite.setSequence("lighting");
    sprite.play();
    sprite.advance(250);
    // An unknown name must change neither the sequence nor the frame reached, here the third one
    // after 250 ms.
    sprite.setSequence("nothing");
    EXPECT_EQ(sprite.sequence(), "lighting");
    EXPECT_EQ(sprite.sheetFrame(), 10);
    sprite.setSequence("rest");
    EXPECT_FALSE(sprite.isPlaying());
    EXPECT_EQ(sprite.sheetFrame(), 1);
    sprite.advance(1000);
    EXPECT_EQ(sprite.sheetFrame(), 1) << "a stopped sprite does not move";
}

// The stage keeps frames coming while a sprite plays where it can be seen
// (the flame of a shown candle), not for one that plays hidden (the candle
// of a liturgy panel not loaded yet), unless a listener waits on its frames.
TEST(SpriteObject, APlayingSpriteKeepsTheStageMovingOnlyWhereItShows) {
    Stage stage;
    Group* panel = stage.root().add<Group>();
    SpriteObject* flame = panel->add<SpriteObject>(gridOf35(), std::vector<SpriteSequence>{lighting(0)});
    flame->setSequence("lighting");
    flame->play();
    EXPECT_TRUE(stage.advanceSprites(1000.0 / 60));
    panel->isVisible = false;
    EXPECT_FALSE(stage.advanceSprites(1000.0 / 60)) << "in a hidden group";
    panel->isVisible = true;
    flame->alpha = 0;
    EXPECT_FALSE(stage.advanceSprites(1000.0 / 60)) << "transparent";
    flame->setListener([](SpriteObject&, SpritePhase) {});
    EXPECT_TRUE(stage.advanceSprites(1000.0 / 60)) << "followed by a listener";
    flame->setListener({});
    flame->alpha = 1;
    flame->pause();
    EXPECT_FALSE(stage.advanceSprites(1000.0 / 60)) << "paused";
}

}  // namespace
}  // namespace engine
