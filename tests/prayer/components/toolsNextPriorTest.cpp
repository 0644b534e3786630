/*
 * Checks the sliding panel with the next, prior and power buttons and the handle that opens and
 * closes it. Calling show builds the panel at its open position and at once starts a slide to the
 * closed one, while isOpen already says closed. A mask on the outer group clips what has slid out,
 * both to the eye and to touch. The tests let a slide finish before tapping, since the controls
 * move with the slider.
 */
#include "support/componentHarness.hpp"
#include "prayer/toolsNextPrior.hpp"

namespace terco {
namespace {

class ToolsNextPriorTest : public ComponentTest {
protected:
    std::vector<std::string> calls;
    toolsNextPrior tools{runtime, [this] { calls.push_back("next"); }, [this] { calls.push_back("prior"); },
                         [this] { calls.push_back("power"); }};
    // Declared after the tools because its initialiser calls show on them; every test therefore
    // begins with the first closing slide under way.
    engine::Group& view = placed();

    engine::Group& placed() {
        engine::Group& outer = tools.show(sceneGroup());
        outer.x = 1080 - 110;
        outer.y = 290;
        return outer;
    }
    // Longer than a slide, so the slider rests at its final place afterwards.
    void settle() { runtime.advance(600); }
    void press(const std::string& id) { tapAt(centreOf(*tools.control(id))); }
};

TEST_F(ToolsNextPriorTest, ShowBuildsThePanelOpenAndSlidesItClosed) {
    engine::Group& slider = *tools.slider();
    EXPECT_DOUBLE_EQ(slider.x, 0);
    EXPECT_FALSE(tools.isOpen());
    EXPECT_TRUE(view.mask().has_value());
    ASSERT_EQ(slider.numChildren(), 5u);
    auto* base = static_cast<engine::ImageObject*>(slider.child(0));
    EXPECT_EQ(base->path, nextPriorBaseImage);
    EXPECT_DOUBLE_EQ(base->alpha, 0.8);
    const double bw = base->width(), bh = base->height();

    engine::Button* next = tools.control("next");
    engine::Button* prior = tools.control("prior");
    engine::Button* power = tools.control("power");
    engine::Button* handle = tools.control("tools");
    EXPECT_EQ(slider.child(1), next);
    EXPECT_EQ(slider.child(2), prior);
    EXPECT_EQ(slider.child(3), power);
    EXPECT_EQ(slider.child(4), handle);
    const struct {
        engine::Button* button;
        double x, y;
    } places[] = {
        {next, 40, -120},
        {prior, 40, -120 + next->height() - 2},
        {power, 40, prior->y + prior->height() - 2},
        {handle, 40 - bw / 2, 48 - bh / 2},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.button->id);
        EXPECT_DOUBLE_EQ(p.button->x, p.x);
        EXPECT_DOUBLE_EQ(p.button->y, p.y);
    }
    EXPECT_DOUBLE_EQ(view.width(), bw);
    settle();
    EXPECT_DOUBLE_EQ(slider.x, toolsNextPrior::closedX);
    // Closed, only the handle's side peeks out of the window.
    EXPECT_DOUBLE_EQ(view.width(), bw - toolsNextPrior::closedX);
}

TEST_F(ToolsNextPriorTest, OpenAndCloseSlideOnlyWhenTheyChangeSomething) {
    settle();
    tools.close();
    // Closing a closed panel must start no slide.
    EXPECT_EQ(runtime.transitions().runningCount(), 0u);
    tools.open();
    EXPECT_TRUE(tools.isOpen());
    tools.open();
    settle();
    EXPECT_DOUBLE_EQ(tools.slider()->x, toolsNextPrior::openX);
    tools.close();
    // Stops partway through the closing slide, so that open has to turn the slider round rather
    // than find it at rest.
    runtime.advance(200);
    tools.open();  // back out before it has closed
    settle();
    EXPECT_DOUBLE_EQ(tools.slider()->x, toolsNextPrior::openX);
    EXPECT_TRUE(tools.isOpen());
}

TEST_F(ToolsNextPriorTest, TheHandleOpensAndThenCloses) {
    settle();
    press("tools");
    EXPECT_TRUE(tools.isOpen());
    settle();
    EXPECT_DOUBLE_EQ(tools.slider()->x, toolsNextPrior::openX);
    press("tools");
    EXPECT_FALSE(tools.isOpen());
    settle();
    EXPECT_DOUBLE_EQ(tools.slider()->x, toolsNextPrior::closedX);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ToolsNextPriorTest, EachButtonCallsItsHandlerAndOnlyPowerCloses) {
    const struct {
        const char* id;
        bool staysOpen;
    } cases[] = {{"next", true}, {"prior", true}, {"power", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Needed in every round, as the panel begins closed and power closes it again.
        tools.open();
        settle();
        calls.clear();
        press(c.id);
        EXPECT_EQ(calls, std::vector<std::string>{c.id});
        EXPECT_EQ(tools.isOpen(), c.staysOpen);
        settle();
        EXPECT_DOUBLE_EQ(tools.slider()->x, c.staysOpen ? toolsNextPrior::openX : toolsNextPrior::closedX);
    }
}

TEST_F(ToolsNextPriorTest, ButtonsShowTheirPressedPictureWhileHeld) {
    tools.open();
    settle();
    for (const char* id : {"next", "prior", "power"}) {
        SCOPED_TRACE(id);
        engine::Button* button = tools.control(id);
        const engine::Point at = centreOf(*button);
        runtime.touch(engine::TouchPhase::began, at.x, at.y);
        runtime.frame();
        EXPECT_TRUE(button->isPressed());
        // The handler waits for the release; holding a button changes only its picture.
        EXPECT_TRUE(calls.empty());
        runtime.touch(engine::TouchPhase::ended, at.x, at.y);
        EXPECT_FALSE(button->isPressed());
        // The release has run the handler, and the next round expects an empty list while its
        // button is held.
        calls.clear();
        tools.open();
        settle();
    }
}

// The taps go to where the buttons now are, outside the mask, so neither a handler nor the closing
// by power may answer.
TEST_F(ToolsNextPriorTest, ButtonsSlidOutOfTheWindowCannotBeTouched) {
    settle();
    for (const char* id : {"next", "prior", "power"}) {
        press(id);
        EXPECT_TRUE(calls.empty()) << id;
    }
    EXPECT_FALSE(tools.isOpen());
}

TEST_F(ToolsNextPriorTest, ThePanelGoesWithItsObject) {
    std::vector<std::string> heard;
    // Does not keep the group alive: it turns false once the group is destroyed.
    engine::Ref<engine::Group> alive;
    engine::Point nextAt;
    {
        toolsNextPrior shortLived(
            runtime, [&heard] { heard.push_back("next"); }, [] {}, [] {});
        engine::Group& outer = shortLived.show(sceneGroup());
        outer.x = 300;
        outer.y = 1000;
        alive = &outer;
        shortLived.open();
        runtime.advance(200);  // mid-slide
        // Taken while the button still exists, to tap the same spot once the panel is gone.
        nextAt = centreOf(*shortLived.control("next"));
    }
    EXPECT_FALSE(alive);
    // Also gives the fixture's own panel time to finish its first slide, which would otherwise
    // count as running below.
    runtime.advance(600);
    tapAt(nextAt);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(runtime.transitions().runningCount(), 0u);
}

}  // namespace
}  // namespace terco
