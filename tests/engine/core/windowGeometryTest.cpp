// The desktop window opens where the user left it, unless the remembered
// file is damaged or absurd, or no display would show the window any more.
#include "engine/runtime/windowGeometry.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/storage/memoryStorage.hpp"

namespace engine {
namespace {

// A record is taken whole or not at all. Width and height must be positive whole numbers of
// plausible size, x and y come together or not at all, and a field of the wrong type rejects the
// record instead of falling back to a default.
TEST(WindowGeometry, ReadsOnlyAWholeAndSensibleRecord) {
    const struct {
        const char* text;
        bool usable;
    } cases[] = {
        {R"({"width": 600, "height": 900, "x": 40, "y": 30, "maximized": false})", true},
        {R"({"width": 600, "height": 900})", true},  // no place: centred
        {R"({"width": 600, "height": 900, "maximized": true})", true},
        {R"({"width": 600, "height": 900, "x": 10})", false},  // half a place
        {R"({"width": 600})", false},
        {R"({"width": "600", "height": 900})", false},
        {R"({"width": 600.5, "height": 900})", false},
        {R"({"width": 0, "height": 900})", false},
        {R"({"width": -600, "height": 900})", false},
        {R"({"width": 99999999, "height": 900})", false},
        {R"({"width": 600, "height": 1e300})", false},
        {R"({"width": 600, "height": 900, "x": 1e12, "y": 0})", false},
        {R"({"width": 600, "height": 900, "maximized": "yes"})", false},
        {R"([600, 900])", false},
        {R"({"width": 600, "height": 9)", false},  // cut short
        {"", false},
        {"\x89PNG\r\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseWindowGeometry(c.text).has_value(), c.usable);
    }
    // A negative x is legal, since a window may hang off the left edge or sit on a display to the
    // left. The third member, placed, has no key of its own in the text: it is true here because
    // both x and y were given.
    const auto read = parseWindowGeometry(R"({"width": 600, "height": 900, "x": -40, "y": 30, "maximized": true})");
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, (WindowGeometry{600, 900, true, -40, 30, true}));
}

// The second window has no place. It must come back that way, not as one placed at 0, 0, because
// that would pin it to a corner instead of letting it be centred.
TEST(WindowGeometry, WritesWhatItReads) {
    for (const WindowGeometry& g : {WindowGeometry{547, 972, true, 100, 50, false},
                                    WindowGeometry{1200, 700, false, 0, 0, true}}) {
        const auto back = parseWindowGeometry(windowGeometryJson(g));
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, g);
    }
}

// Size and place are settled separately: a window too large is cut to a display's size, and a
// place that shows too little of the title bar is dropped by clearing placed. At x = -500 a
// 600-wide window still shows 100 pixels and keeps its place, while y = 1049 on a display 1050
// high leaves a single row and loses it.
TEST(WindowGeometry, NeverOpensWhereNoDisplayShowsIt) {
    const std::vector<PixelRect> oneDisplay{{0, 0, 1920, 1050}};
    // Rectangles are x, y, width and height, so the second display covers x from 1920 to 3200 and
    // y from -200 to 800. The point 2000, -100 lies on it, but right of and above the first
    // display alone.
    const std::vector<PixelRect> twoDisplays{{0, 0, 1920, 1050}, {1920, -200, 1280, 1000}};
    const struct {
        const char* what;
        WindowGeometry remembered;
        std::vector<PixelRect> displays;
        WindowGeometry expected;
    } cases[] = {
        {"on the display", {600, 900, true, 100, 50}, oneDisplay, {600, 900, true, 100, 50}},
        {"partly off to the left, its title bar still there", {600, 900, true, -500, 50}, oneDisplay,
         {600, 900, true, -500, 50}},
        {"right of every display", {600, 900, true, 5000, 50}, oneDisplay, {600, 900, false, 5000, 50}},
        {"above every display", {600, 900, true, 100, -2000}, oneDisplay, {600, 900, false, 100, -2000}},
        {"title bar just off the bottom", {600, 900, true, 100, 1049}, oneDisplay, {600, 900, false, 100, 1049}},
        {"on a second display", {600, 900, true, 2000, -100}, twoDisplays, {600, 900, true, 2000, -100}},
        {"on a second display that is gone", {600, 900, true, 2000, -100}, oneDisplay,
         {600, 900, false, 2000, -100}},
        {"larger than the display it is on", {3000, 2000, true, 100, 50}, oneDisplay, {1920, 1050, true, 0, 0}},
        {"larger, and off every display", {3000, 2000, true, 9000, 50}, oneDisplay, {1920, 1050, false, 9000, 50}},
        {"no display known", {600, 900, true, 100, 50}, {}, {600, 900, false, 100, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const WindowGeometry placed = placeOnDisplays(c.remembered, c.displays);
        EXPECT_EQ(placed.width, c.expected.width);
        EXPECT_EQ(placed.height, c.expected.height);
        EXPECT_EQ(placed.placed, c.expected.placed);
        // Without a place the coordinates carry no meaning, so the x and y in those rows are not
        // compared.
        if (c.expected.placed) {
            EXPECT_EQ(placed.x, c.expected.x);
            EXPECT_EQ(placed.y, c.expected.y);
        }
    }
}

constexpr const char* windowFile = "AppWindow.json";

TEST(WindowMemory, KeepsTheWindowInAFileOfItsOwn) {
    MemoryStorage storage;
    // Another record in the same storage, checked again at the end to show that remembering the
    // window leaves it untouched.
    storage.put("TercoSettings.json", R"({"INDEX": 7})");
    Log log;
    WindowMemory memory(storage, log, windowFile);
    EXPECT_FALSE(memory.recall({{0, 0, 1920, 1050}}));  // first run
    ASSERT_TRUE(memory.remember(WindowGeometry{640, 1000, true, 300, 20, false}));
    // The window spans 300 to 940 across and 20 to 1020 down, inside the 1920 by 1050 display, so
    // recall has nothing to adjust and returns it as saved.
    EXPECT_EQ(memory.recall({{0, 0, 1920, 1050}}), (WindowGeometry{640, 1000, true, 300, 20, false}));
    EXPECT_EQ(storage.read("TercoSettings.json"), R"({"INDEX": 7})");
    EXPECT_TRUE(storage.read(windowFile));
}

TEST(WindowMemory, ADamagedFileOpensTheWindowAsOnAFirstRun) {
    MemoryStorage storage;
    Log log;
    storage.put(windowFile, R"({"width": 640, "height": )");
    // Each check builds a new WindowMemory, so the result can come only from what storage holds.
    EXPECT_FALSE(WindowMemory(storage, log, windowFile).recall({{0, 0, 1920, 1050}}));
    EXPECT_TRUE(log.contains("AppWindow.json cannot be used"));
    // This text is well-formed JSON, unlike the one cut short above; its absurd height alone must
    // make recall return nothing.
    storage.put(windowFile, R"({"width": 640, "height": 100000})");
    EXPECT_FALSE(WindowMemory(storage, log, windowFile).recall({{0, 0, 1920, 1050}}));
    // A failed write is reported through the return value, so a caller can carry on without a
    // saved window.
    storage.failWrites(true);
    EXPECT_FALSE(WindowMemory(storage, log, windowFile).remember(WindowGeometry{640, 1000}));
}

}  // namespace
}  // namespace engine
