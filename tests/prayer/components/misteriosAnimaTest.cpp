/*
 * Covers a display that shows one picture from a sheet, with a name and weekdays over it on a
 * set's cover. show() builds the group on the cover of a set, and play() then moves it to a set
 * and position, hiding both texts unless the position is 0. The wording comes from the app's
 * language object, which the tests switch through idioma().
 */
#include "support/componentHarness.hpp"
#include "prayer/misteriosAnima.hpp"

namespace terco {
namespace {

class MisteriosAnimaTest : public ComponentTest {
protected:
    // This is the app's own language state and not a copy, so set() here changes what the display
    // and weekdaysOfSet() read.
    idiomaTerco& idioma() { return app->state().idioma; }
};

TEST_F(MisteriosAnimaTest, ShowBuildsTheCoverWithTheSetsNameAndWeekdays) {
    const struct {
        int set;
        const char *name, *days;
    } cases[] = {
        {1, "Mistérios Gozosos", "SEG, SÁB"},
        {2, "Mistérios Dolorosos", "TER, SEX"},
        {3, "Mistérios Gloriosos", "QUA, DOM"},
        {4, "Mistérios Luminosos", "QUI"},
    };
    idioma().set(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        misteriosAnima display(runtime.display(), idioma());
        engine::Group* group = stageRoot().insert(display.show(c.set));
        ASSERT_EQ(group->numChildren(), 3u);
        EXPECT_EQ(group->child(0), display.anime());
        EXPECT_EQ(group->child(1), display.tercoMisterio());
        EXPECT_EQ(group->child(2), display.tercoDia());
        // Each set has six frames, a cover followed by five mysteries, so the covers are frames 1,
        // 7, 13 and 19.
        EXPECT_EQ(display.anime()->sheetFrame(), 6 * (c.set - 1) + 1);
        EXPECT_EQ(display.tercoMisterio()->text(), c.name);
        EXPECT_EQ(display.tercoDia()->text(), c.days);
        EXPECT_EQ(weekdaysOfSet(idioma(), c.set), c.days);
        EXPECT_TRUE(display.tercoMisterio()->isVisible);
        EXPECT_TRUE(display.tercoDia()->isVisible);
        EXPECT_EQ(display.tercoMisterio()->font(), "systemBold");
        EXPECT_DOUBLE_EQ(display.tercoMisterio()->size(), 45);
        EXPECT_DOUBLE_EQ(display.tercoMisterio()->wrapWidth(), 264);
        EXPECT_DOUBLE_EQ(display.tercoMisterio()->y, -10);
        EXPECT_DOUBLE_EQ(display.tercoDia()->size(), 25);
        EXPECT_DOUBLE_EQ(display.tercoDia()->y, 80);
        EXPECT_EQ(display.id(), c.set);
        // show() always starts at position 0, the cover.
        EXPECT_EQ(display.idMisterio(), 0);
    }
}

TEST_F(MisteriosAnimaTest, PlayShowsTheMysteryPictureAndTextsOnlyOnTheCover) {
    // The frame is 6 * (set - 1) + 1 + position. For set 4, position 4 that is 18 + 1 + 4 = 23,
    // and for set 2, position 0 it is 7, a cover, so the texts show.
    const struct {
        int set, position, frame;
        bool texts;
    } cases[] = {
        {2, 4, 11, false}, {4, 4, 23, false}, {1, 1, 2, false}, {3, 5, 18, false},
        {4, 0, 19, true},  {2, 0, 7, true},   {1, 0, 1, true},
    };
    // One display serves the whole table, so play() has to change sets and bring the texts back
    // after hiding them.
    misteriosAnima display(runtime.display(), idioma());
    stageRoot().insert(display.show(1));
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.set << "/" << c.position);
        display.play(c.set, c.position);
        EXPECT_EQ(display.anime()->sheetFrame(), c.frame);
        EXPECT_EQ(display.tercoMisterio()->isVisible, c.texts);
        EXPECT_EQ(display.tercoDia()->isVisible, c.texts);
        EXPECT_EQ(display.id(), c.set);
        EXPECT_EQ(display.idMisterio(), c.position);
    }
    // The cover of a set reached by play names that set.
    display.play(3, 0);
    EXPECT_EQ(display.tercoMisterio()->text(), "Mistérios Gloriosos");
    EXPECT_EQ(display.tercoDia()->text(), "QUA, DOM");
}

TEST_F(MisteriosAnimaTest, OutOfRangeValuesChangeNothing) {
    misteriosAnima display(runtime.display(), idioma());
    stageRoot().insert(display.show(2));
    display.play(2, 3);
    // From set 2, position 3, which is frame 10, each pair breaks one limit: sets run from 1 to 4
    // and positions from 0 to 5. Without the check, position 6 of set 2 would land on frame 13,
    // the cover of set 3, and position -1 on frame 6, the last picture of set 1.
    for (auto [set, position] : {std::pair{0, 1}, {5, 1}, {2, 6}, {2, -1}}) {
        display.play(set, position);
        EXPECT_EQ(display.anime()->sheetFrame(), 10);
        EXPECT_EQ(display.id(), 2);
        EXPECT_EQ(display.idMisterio(), 3);
    }
}

TEST_F(MisteriosAnimaTest, WeekdaysFollowTheLanguage) {
    // Language 3 gives English weekdays, where language 1 in the cover test gives Portuguese ones;
    // the set numbers keep the same days in both.
    idioma().set(3);
    EXPECT_EQ(weekdaysOfSet(idioma(), 1), "MON, SAT");
    EXPECT_EQ(weekdaysOfSet(idioma(), 3), "WED, SUN");
    EXPECT_EQ(weekdaysOfSet(idioma(), 4), "THU");
}

}  // namespace
}  // namespace terco
