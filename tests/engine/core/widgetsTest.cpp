/*
 * Runs buttons, switches and scroll views on a real Stage with made-up touches and a made-up
 * clock. Touches enter through dispatchTouch, and the widgets answer through callbacks and state
 * the tests can read. Scrolling also needs time to pass, so those tests move Transitions and
 * FrameListeners forward themselves. The fixture owns the display, the managers and the stage that
 * the widgets share.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/display/display.hpp"
#include "engine/display/stage.hpp"
#include "engine/motion/frameListeners.hpp"
#include "engine/motion/transitions.hpp"
#include "engine/widget/button.hpp"
#include "engine/widget/scrollView.hpp"
#include "engine/widget/switch.hpp"
#include "engine/core/fakeTextLayout.hpp"

namespace engine {
namespace {

TouchEvent touchAt(TouchPhase phase, double x, double y, double time = 0) {
    TouchEvent e;
    e.phase = phase;
    e.x = x;
    e.y = y;
    e.time = time;
    return e;
}

struct WidgetFixture : ::testing::Test {
    Log log;
    Assets assets{"/nonexistent", 0.5, log};
    testing::FakeTextLayout text;
    Display display{assets, text};
    Transitions transitions;
    FrameListeners frames;
    Stage stage;  // after the managers: its widgets unregister from them
    WidgetFixture() { log.setEcho(false); }

    Switch* addSwitch(Group& parent, SwitchStyle style, double x, int* releases) {
        SwitchOptions o;
        o.style = style;
        o.width = 100;
        o.height = 100;
        // The counter is kept by pointer, so it must outlive the switch; several switches may
        // share one.
        o.onRelease = [releases](Switch&) { ++*releases; };
        // The parent takes ownership, and the returned pointer is only for access. The y position
        // is not set, which is why the taps below use y 0.
        auto* s = parent.insert(std::make_unique<Switch>(display, o));
        s->x = x;
        return s;
    }
    void tap(double x, double y) {
        stage.dispatchTouch(touchAt(TouchPhase::began, x, y));
        stage.dispatchTouch(touchAt(TouchPhase::ended, x, y));
    }
};

TEST_F(WidgetFixture, ButtonPressesOnBeganAndReleasesOnlyWhenTheTouchEndsOnIt) {
    int presses = 0, releases = 0;
    ButtonOptions o;
    o.width = 200;
    o.height = 100;
    o.label = "Iniciar";
    o.onPress = [&](TouchEvent&) { ++presses; return true; };
    o.onRelease = [&](TouchEvent&) { ++releases; return true; };
    auto* button = stage.root().insert(std::make_unique<Button>(display, o));
    button->x = 500;
    button->y = 500;
    // The button is centred on 500, 500 and reaches 100 to each side and 50 up and down, so this
    // point is inside though off its centre.
    tap(450, 480);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
    stage.dispatchTouch(touchAt(TouchPhase::began, 500, 500));
    EXPECT_TRUE(button->isPressed());
    // Leaving the button clears the pressed look while the touch goes on; ending out there counts
    // as a press without a release.
    stage.dispatchTouch(touchAt(TouchPhase::moved, 900, 900));
    EXPECT_FALSE(button->isPressed());
    stage.dispatchTouch(touchAt(TouchPhase::ended, 900, 900));
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(button->label(), "Iniciar");
}

TEST_F(WidgetFixture, CheckBoxFlipsAndRadioButtonsExcludeEachOther) {
    int releases = 0;
    auto* check = addSwitch(stage.root(), SwitchStyle::checkbox, 100, &releases);
    // The radio buttons get a parent of their own, apart from the check box.
    auto* radios = stage.root().add<Group>();
    auto* first = addSwitch(*radios, SwitchStyle::radio, 300, &releases);
    auto* second = addSwitch(*radios, SwitchStyle::radio, 500, &releases);
    tap(100, 0);
    EXPECT_TRUE(check->isOn());
    tap(100, 0);
    EXPECT_FALSE(check->isOn());
    tap(300, 0);
    EXPECT_TRUE(first->isOn());
    tap(500, 0);
    EXPECT_TRUE(second->isOn());
    EXPECT_FALSE(first->isOn());
    tap(500, 0);  // a radio button that is on stays on
    EXPECT_TRUE(second->isOn());
    // Two taps on the check box and three on the radio buttons: tapping one that is already on
    // changes nothing but still reports a release.
    EXPECT_EQ(releases, 5);
    first->setState(true);  // from outside: no callback
    EXPECT_TRUE(first->isOn());
    EXPECT_EQ(releases, 5);
}

TEST_F(WidgetFixture, ScrollViewStaysWithinItsContentAndSpringsBack) {
    ScrollViewOptions o;
    o.width = 400;
    o.height = 400;
    o.scrollHeight = 1000;
    auto* view = stage.root().insert(std::make_unique<ScrollView>(transitions, frames, o));
    view->x = 200;
    view->y = 200;
    // The content may move up until its end meets the view's lower edge: 400 - 1000 = -600.
    // Position 0 shows its beginning.
    EXPECT_EQ(view->minPosition(), -600);
    double now = 0;
    // Both managers must advance on the same clock, since the view was given both.
    auto frame = [&] {
        now += 1000.0 / 60;
        transitions.update(now);
        frames.run(FrameEvent{now, 1000.0 / 60, 0});
    };
    // A long drag upwards past the end is resisted, then springs back to the end.
    stage.dispatchTouch(touchAt(TouchPhase::began, 200, 390, now));
    stage.dispatchTouch(touchAt(TouchPhase::moved, 200, -500, now + 500));
    // The finger travelled 890 units up. Followed one to one the content would stand at -890, so a
    // place between that and -600 shows the resistance.
    EXPECT_LT(view->contentPosition(), -600);
    EXPECT_GT(view->contentPosition(), -890);
    stage.dispatchTouch(touchAt(TouchPhase::ended, 200, -500, now + 700));
    // One second of frames for the content to settle at its end.
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_NEAR(view->contentPosition(), -600, 1e-6);
    // scrollToPosition reaches its target and reports it.
    bool done = false;
    view->scrollToPosition(0, 300, [&] { done = true; });
    // Thirty frames are 500 ms, enough for the 300 ms scroll to finish.
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_TRUE(done);
    EXPECT_NEAR(view->contentPosition(), 0, 1e-6);
}

TEST_F(WidgetFixture, ScrollViewTakesOverATouchFromAChild) {
    ScrollViewOptions o;
    o.width = 400;
    o.height = 400;
    o.scrollHeight = 2000;
    auto* view = stage.root().insert(std::make_unique<ScrollView>(transitions, frames, o));
    view->x = 200;
    view->y = 200;
    int childEvents = 0;
    bool cancelled = false;
    auto* row = view->content().add<RectShape>(400, 100);
    row->x = 200;
    row->y = 50;
    row->addTouchListener([&](TouchEvent& e) {
        ++childEvents;
        // Takes the focus first, so the later moves come to the row until it hands them over.
        if (e.phase == TouchPhase::began) stage.setFocus(row);
        if (e.phase == TouchPhase::cancelled) cancelled = true;
        // The move to y 30 is 20 units from the start, past the threshold of 10, so the view takes
        // the touch here and the row is cancelled.
        if (e.phase == TouchPhase::moved && std::abs(e.y - e.yStart) > 10) view->takeFocus(e);
        return true;
    });
    TouchEvent began = touchAt(TouchPhase::began, 200, 50);
    // The helper does not set yStart, and the row's threshold is measured from it.
    began.yStart = 50;
    stage.dispatchTouch(began);
    TouchEvent moved = touchAt(TouchPhase::moved, 200, 30);
    moved.yStart = 50;
    stage.dispatchTouch(moved);
    TouchEvent further = touchAt(TouchPhase::moved, 200, 0);
    further.yStart = 50;
    stage.dispatchTouch(further);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(childEvents, 3);  // began, moved, cancelled: the rest goes to the view
    // The view scrolls from where it took over, y 30, to y 0, so the 20 units before the handover
    // are not counted.
    EXPECT_NEAR(view->contentPosition(), -30, 1e-6);
}

}  // namespace
}  // namespace engine
