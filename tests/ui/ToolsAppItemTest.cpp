#include <algorithm>
#include <vector>

#include "engine/display/image.hpp"
#include "support/componentHarness.hpp"
#include "support/contentBox.hpp"
#include "ui/ToolsAppItem.hpp"

namespace terco {
namespace {

class ToolsAppItemTest : public ComponentTest {
protected:
    std::vector<std::pair<int, bool>> reports;

    ToolsAppItem& make(bool isRadio, bool checked, int id = 3, std::string label = "Narrador",
                       std::string description = "Lê cada oração em voz alta") {
        ToolsAppItemOptions options;
        options.label = std::move(label);
        options.description = std::move(description);
        options.checked = checked;
        options.id = id;
        options.isRadio = isRadio;
        options.onSelected = [this](int which, bool state) { reports.emplace_back(which, state); };
        item_ = std::make_unique<ToolsAppItem>(runtime.display(), options);
        engine::Group* row = sceneGroup().insert(item_->show());
        row->x = 200;
        row->y = 500;
        return *item_;
    }
    void tapSwitch() { tapAt(centreOf(*item_->switchItem())); }

private:
    std::unique_ptr<ToolsAppItem> item_;
};

// What the eye needs of a row, whatever its texts: the icon, the two texts
// and the switch side by side, none over another, the label above its
// description, each text within its box at its role's size.
TEST_F(ToolsAppItemTest, TheRowsPartsStandClearOfEachOtherAndReadable) {
    const struct {
        const char* label;
        const char* description;
    } texts[] = {
        {"Narrador", "Lê cada oração em voz alta"},
        {"A label long enough to need a second line of its own",
         "And a description long enough to need three lines in its box of five hundred and fifty units"},
        {"Fundo musical", "Marque esta opção se desejar não ouvir"},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.label);
        ToolsAppItem& item = make(false, true, 5, t.label, t.description);
        engine::Switch* box = item.switchItem();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isOn());
        EXPECT_EQ(box->id, "5");
        const engine::Group& row = *box->parent();
        const auto icons = testsupport::childrenOf<engine::ImageObject>(row);
        const auto words = testsupport::childrenOf<engine::TextObject>(row);
        ASSERT_EQ(icons.size(), 1u);
        ASSERT_EQ(words.size(), 2u);
        EXPECT_EQ(icons[0]->path, "assets/iconSetting5.png");
        const engine::TextObject& label = *words[0];
        const engine::TextObject& description = *words[1];
        EXPECT_EQ(label.text(), t.label);
        EXPECT_EQ(description.text(), t.description);

        const engine::Rect iconBox = testsupport::contentBox(*icons[0]);
        const engine::Rect switchBox = testsupport::contentBox(*box);
        const engine::Rect labelBox = testsupport::contentBox(label);
        const engine::Rect descriptionBox = testsupport::contentBox(description);
        for (const engine::Rect& text : {labelBox, descriptionBox}) {
            EXPECT_LE(iconBox.x + iconBox.w, text.x) << "the texts start right of the icon";
            EXPECT_LE(text.x + text.w, switchBox.x) << "and end left of the switch";
        }
        // A line's box keeps room under the letters for descenders: the
        // label's letters (all but the last fifth of its last line) end above
        // the description's first line.
        const double lineHeight = labelBox.h / std::max<std::size_t>(1, label.lines().lines.size());
        EXPECT_LE(labelBox.y + labelBox.h - 0.2 * lineHeight, descriptionBox.y) << "the label stands above";
        EXPECT_FALSE(testsupport::overlap(iconBox, switchBox));
        EXPECT_LE(label.width(), label.wrapWidth());
        EXPECT_LE(description.width(), description.wrapWidth());
        EXPECT_DOUBLE_EQ(label.size(), 45) << "each role keeps its size";
        EXPECT_DOUBLE_EQ(description.size(), 35);
        EXPECT_GE(item.textBottom(), descriptionBox.y + descriptionBox.h - row.y - 1e-9);
    }
}

// One size per role: a text longer than its box keeps the size of its kind
// and takes more lines; the description moves down below a label of two
// lines, and the row's text bottom says where the row ends.
TEST_F(ToolsAppItemTest, LongTextsKeepTheirSizeAndTakeMoreLines) {
    ToolsAppItem& item = make(true, false, 5, "A label long enough to need a second line of its own",
                              "And a description long enough to need three lines in its box of five hundred "
                              "and fifty units");
    const engine::Group& row = *item.switchItem()->parent();
    const auto* label = static_cast<const engine::TextObject*>(row.child(2));
    const auto* description = static_cast<const engine::TextObject*>(row.child(3));
    EXPECT_GE(label->lines().lines.size(), 2u);
    EXPECT_DOUBLE_EQ(label->size(), 45);
    EXPECT_GE(description->lines().lines.size(), 3u);
    EXPECT_DOUBLE_EQ(description->size(), 35);
    EXPECT_DOUBLE_EQ(label->y, -40);
    EXPECT_DOUBLE_EQ(item.textBottom(), description->y + description->height());
    const engine::DisplayObject* area = row.child(0);
    EXPECT_GE(area->y + area->height() / 2, item.textBottom()) << "the touch area reaches the last line";
    const double gap = description->y - (label->y + label->height());

    ToolsAppItem& plain = make(false, false);
    const engine::Group& plainRow = *plain.switchItem()->parent();
    const auto* oneLine = static_cast<const engine::TextObject*>(plainRow.child(2));
    const auto* under = static_cast<const engine::TextObject*>(plainRow.child(3));
    EXPECT_NEAR(gap, under->y - (oneLine->y + oneLine->height()), 1e-9) << "as close to its label as in one line";
}

// The whole row is the switch's touch target: a tap on the label or the icon
// acts as a tap on the switch, radio rule included.
TEST_F(ToolsAppItemTest, ATapAnywhereOnTheRowActsAsOnTheSwitch) {
    ToolsAppItem& box = make(false, false);
    const engine::Group& row = *box.switchItem()->parent();
    tapAt(centreOf(*row.child(2)));  // the label
    tapAt(centreOf(*row.child(1)));  // the icon
    EXPECT_EQ(reports, (std::vector<std::pair<int, bool>>{{3, true}, {3, false}}));
    EXPECT_FALSE(box.switchItem()->isOn());

    reports.clear();
    ToolsAppItem& radio = make(true, true, 6);
    const engine::Group& radioRow = *radio.switchItem()->parent();
    tapAt(centreOf(*radioRow.child(3)));  // the description
    EXPECT_TRUE(radio.switchItem()->isOn());
    EXPECT_TRUE(reports.empty());
}

TEST_F(ToolsAppItemTest, ACheckBoxReportsOnThenOff) {
    make(false, false);
    tapSwitch();
    tapSwitch();
    EXPECT_EQ(reports, (std::vector<std::pair<int, bool>>{{3, true}, {3, false}}));
}

TEST_F(ToolsAppItemTest, ARadioThatIsOnStaysOnAndReportsNothing) {
    ToolsAppItem& item = make(true, true);
    tapSwitch();
    EXPECT_TRUE(item.switchItem()->isOn());
    EXPECT_TRUE(reports.empty());
}

TEST_F(ToolsAppItemTest, ARadioThatIsOffTurnsOnAndReportsIt) {
    ToolsAppItem& item = make(true, false, 6);
    tapSwitch();
    EXPECT_TRUE(item.switchItem()->isOn());
    EXPECT_EQ(reports, (std::vector<std::pair<int, bool>>{{6, true}}));
}

TEST_F(ToolsAppItemTest, SettingTheSwitchFromOutsideChangesThePictureAndReportsNothing) {
    for (bool isRadio : {false, true}) {
        SCOPED_TRACE(isRadio);
        ToolsAppItem& item = make(isRadio, true);
        engine::Switch* box = item.switchItem();
        const auto* face = dynamic_cast<const engine::SpriteObject*>(box->child(0));
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->frame(), 2);
        box->setState(false);
        EXPECT_EQ(face->frame(), 1);
        EXPECT_TRUE(reports.empty());
    }
}

}  // namespace
}  // namespace terco
