/*
 * Puts a black screen with a drifting rose over the stage and checks how it moves and how it ends.
 * show() adds the group and a frame listener that moves the rose and turns it at the visible
 * edges; two touches less than 400 ms apart end both. The running saver does not depend on the
 * object that started it, but it does go with the scene it was shown over. Touches are sent with
 * explicit times, so the gap between them does not depend on the runtime's clock.
 */
#include "support/componentHarness.hpp"
#include "engine/widget/button.hpp"
#include "prayer/descansotela.hpp"

namespace terco {
namespace {

class DescansotelaTest : public ComponentTest {
protected:
    descansotela saver{runtime};

    // A touch that begins at an exact app time, as the screen would send it.
    void touchAt(double time, engine::Point p = {300, 400}) {
        // Both phases carry the same time, so the gap between two touches is exactly the
        // difference of the times passed in.
        for (auto phase : {engine::TouchPhase::began, engine::TouchPhase::ended}) {
            engine::TouchEvent event;
            event.phase = phase;
            event.x = event.xStart = p.x;
            event.y = event.yStart = p.y;
            event.time = time;
            runtime.stage().dispatchTouch(event);
        }
    }
};

TEST_F(DescansotelaTest, ABlackScreenOverEverythingWithTheRoseInTheMiddle) {
    sceneGroup();
    engine::Group& group = saver.show();
    EXPECT_EQ(group.parent(), &stageRoot());
    // The last child of the stage is drawn on top, which is what lets the black cover the scene.
    EXPECT_EQ(stageRoot().child(stageRoot().numChildren() - 1), &group);
    ASSERT_EQ(group.numChildren(), 2u);
    auto* black = static_cast<engine::RectShape*>(group.child(0));
    EXPECT_EQ(black->kind(), engine::Kind::rect);
    EXPECT_DOUBLE_EQ(black->x, 540);
    EXPECT_DOUBLE_EQ(black->y, 960);
    EXPECT_DOUBLE_EQ(black->width(), 1080);
    EXPECT_DOUBLE_EQ(black->height(), 1920);
    EXPECT_DOUBLE_EQ(black->fill.r + black->fill.g + black->fill.b, 0);
    EXPECT_EQ(group.child(1), saver.rose());
    EXPECT_EQ(saver.rose()->path, descansotelaRoseImage);
    EXPECT_DOUBLE_EQ(saver.rose()->x, 540);
    EXPECT_DOUBLE_EQ(saver.rose()->y, 960);
    EXPECT_FALSE(saver.stopped());
}

TEST_F(DescansotelaTest, TheRoseDriftsRightAndDownAt200UnitsASecond) {
    saver.show();
    const double start = runtime.now();
    runtime.advance(1000);
    // The speed is 0.2 units a millisecond on each axis, applied to the time that really passed,
    // as advance() may not stop at exactly 1000 ms. One second takes the rose from 540, 960 to
    // about 740, 1160.
    const double moved = 0.2 * (runtime.now() - start);
    EXPECT_NEAR(saver.rose()->x, 540 + moved, 1e-6);
    EXPECT_NEAR(saver.rose()->y, 960 + moved, 1e-6);
    EXPECT_DOUBLE_EQ(saver.direction().x, 1);
    EXPECT_DOUBLE_EQ(saver.direction().y, 1);
}

// The rose turns once its centre is within half its height (50) of an
// edge of the visible screen, on either axis, and never leaves it.
TEST_F(DescansotelaTest, TheRoseBouncesOffTheVisibleEdges) {
    const struct { double width, height; } screens[] = {{1080, 1920}, {1080, 2400}, {1440, 1920}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(::testing::Message() << screen.width << "x" << screen.height);
        testing::TestAppOptions options;
        options.screenWidth = screen.width;
        options.screenHeight = screen.height;
        testing::TempFolder folder;
        auto other = testing::makeApp(folder, options);
        engine::Runtime& r = other->runtime();
        descansotela s(r);
        s.show();
        // The 1080 by 1920 content stays centred on a larger screen, so the visible area can begin
        // below zero: a height of 2400 gives 960 - 1200 = -240, and a width of 1440 gives -180.
        const double left = 540 - screen.width / 2, top = 960 - screen.height / 2;
        // One frame's movement, about 3.33 units plus a rounding margin. The rose turns only after
        // its centre has crossed the limit, so it may pass it by this much.
        const double step = 0.2 * 1000 / 60 + 1e-6;
        int turnsX = 0, turnsY = 0;
        engine::Point direction = s.direction();
        for (int i = 0; i < 60 * 20; ++i) {
            r.frame();
            const engine::ImageObject& rose = *s.rose();
            ASSERT_GE(rose.x, left + 50 - step);
            ASSERT_LE(rose.x, left + screen.width - 50 + step);
            ASSERT_GE(rose.y, top + 50 - step);
            ASSERT_LE(rose.y, top + screen.height - 50 + step);
            // The comparison counts as 1 on a frame where the direction flipped and 0 otherwise.
            turnsX += s.direction().x != direction.x;
            turnsY += s.direction().y != direction.y;
            direction = s.direction();
        }
        // 20 s at 200 units a second crosses each axis several times.
        EXPECT_GE(turnsX, static_cast<int>(4000 / (screen.width - 100)) - 1);
        EXPECT_GE(turnsY, static_cast<int>(4000 / (screen.height - 100)) - 1);
        EXPECT_GT(turnsX, 0);
        // Needed for the tallest screen, where the bound above is 4000 / 2300, cut to 1, less 1: a
        // rose that never turned would satisfy it.
        EXPECT_GT(turnsY, 0);
    }
}

TEST_F(DescansotelaTest, TwoTouchesUnder400MsApartEndIt) {
    // The gap must be strictly under 400 ms, and it is measured from the touch just before. In {0,
    // 400, 799} the second touch comes too late to end anything but serves as the first of a new
    // pair, 399 ms apart; in {0, 400, 800} neither gap is short enough.
    const struct {
        std::vector<double> touches;  // ms after the first
        bool stops;
    } cases[] = {
        {{0, 399}, true},       {{0, 400}, false}, {{0, 400, 799}, true},
        {{0, 400, 800}, false}, {{0}, false},      {{0, 1000, 1200}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.touches));
        descansotela one(runtime);
        engine::Ref<engine::Group> alive(&one.show());
        const double start = runtime.now() + 5000;
        for (double t : c.touches) touchAt(start + t);
        // stopped() is true as soon as the second touch has been sent, while the group is looked
        // for only after the next frame.
        EXPECT_EQ(one.stopped(), c.stops);
        runtime.frame();
        EXPECT_EQ(!alive, c.stops);
        // A saver that was not ended would stay over the stage and receive the next case's
        // touches.
        if (alive) alive->removeSelf();
        runtime.frame();
    }
}

TEST_F(DescansotelaTest, AFirstTouchEarlyInTheAppsLifeIsOnlyAFirstTouch) {
    saver.show();
    // If "no touch yet" were held as time 0, a touch at 120 ms would look like the second of a
    // pair and end the saver at once.
    touchAt(120);
    EXPECT_FALSE(saver.stopped());
    touchAt(300);
    EXPECT_TRUE(saver.stopped());
}

TEST_F(DescansotelaTest, ItTakesEveryTouchAndStopsMovingWhenEnded) {
    int pressed = 0;
    engine::ButtonOptions options;
    options.defaultFile = "assets/fixPoint.png";
    options.onRelease = [&pressed](engine::TouchEvent&) { return ++pressed > 0; };
    auto* button = sceneGroup().add<engine::Button>(runtime.display(), options);
    button->x = 540;
    button->y = 960;  // under the rose too
    saver.show();
    // Counted while the saver runs, so one listener fewer afterwards shows that its movement has
    // stopped too.
    const std::size_t listeners = runtime.frames().count();
    tapAt({540, 960});
    runtime.advance(100);
    // The rose has drifted by now, so the second tap follows it, showing that the rose passes no
    // touch to the button either. This tap also ends the saver, and the next one at the centre
    // reaches the button.
    tapAt(saver.rose() ? centreOf(*saver.rose()) : engine::Point{540, 960});
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(saver.stopped());
    EXPECT_EQ(runtime.frames().count(), listeners - 1);
    tapAt({540, 960});
    EXPECT_EQ(pressed, 1);
}

TEST_F(DescansotelaTest, TheScreenSaverOutlivesTheObjectThatStartedIt) {
    engine::Ref<engine::Group> alive;
    {
        // When this object is destroyed the group must stay, still moving and still able to count
        // touches without it.
        descansotela shortLived(runtime);
        alive = &shortLived.show();
    }
    runtime.advance(500);
    ASSERT_TRUE(alive);
    touchAt(runtime.now());
    touchAt(runtime.now() + 100);
    runtime.frame();
    EXPECT_FALSE(alive);
}

TEST_F(DescansotelaTest, ShowWhileRunningKeepsTheOneScreen) {
    engine::Group& first = saver.show();
    runtime.advance(300);
    EXPECT_EQ(&saver.show(), &first);
    touchAt(10000);
    touchAt(10100);
    ASSERT_TRUE(saver.stopped());
    // Showing again after the end builds a new group with the rose back in the centre, unlike the
    // repeated call above, which returned the running one.
    engine::Group& second = saver.show();
    EXPECT_NE(&second, &first);
    EXPECT_FALSE(saver.stopped());
    EXPECT_DOUBLE_EQ(saver.rose()->x, 540);
}

TEST_F(DescansotelaTest, ItGoesWithTheSceneItWasShownOver) {
    engine::SceneManager& scenes = runtime.scenes();
    for (const char* name : {"first", "second"})
        scenes.registerScene(name, [] { return std::make_unique<engine::Scene>(); });
    scenes.gotoScene("first", {engine::SceneEffect::none, 0, {}});
    runtime.advance(100);
    ASSERT_EQ(scenes.currentName(), "first");
    const std::size_t listeners = runtime.frames().count();
    engine::Ref<engine::Group> alive(&saver.show());
    scenes.gotoScene("second", {engine::SceneEffect::fade, 400, {}});
    runtime.advance(600);
    ASSERT_EQ(scenes.currentName(), "second");
    EXPECT_TRUE(alive);  // the first scene is hidden, not yet gone
    // Removing the hidden scene is what ends the saver, and its frame listener must go as well, or
    // it would keep running for a rose that no longer exists.
    scenes.removeScene("first");
    runtime.advance(100);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(saver.stopped());
    EXPECT_EQ(runtime.frames().count(), listeners);
}

}  // namespace
}  // namespace terco
