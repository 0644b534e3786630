#include <vector>

#include "engine/display/image.hpp"
#include "support/componentHarness.hpp"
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

TEST_F(ToolsAppItemTest, TheRowHoldsIconLabelDescriptionAndSwitchInPlace) {
    ToolsAppItem& item = make(false, true, 5);
    engine::Switch* box = item.switchItem();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isOn());
    EXPECT_EQ(box->id, "5");
    const engine::Group& row = *box->parent();
    ASSERT_EQ(row.numChildren(), 4u);
    const auto* icon = dynamic_cast<const engine::ImageObject*>(row.child(0));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->path, "assets/iconSetting5.png");
    EXPECT_DOUBLE_EQ(icon->x, -15);
    EXPECT_DOUBLE_EQ(icon->y, 10);
    // The switch's top-left corner at (660, -45), 104 x 97.
    const engine::Rect bounds = box->localBounds();
    EXPECT_DOUBLE_EQ(box->x + bounds.x, 660);
    EXPECT_DOUBLE_EQ(box->y + bounds.y, -45);
    EXPECT_DOUBLE_EQ(bounds.w, 104);
    EXPECT_DOUBLE_EQ(bounds.h, 97);
    // Label box 550 x 50 centred at (325, -15); description 550 x 75 at (325, 45).
    const auto* label = dynamic_cast<const engine::TextObject*>(row.child(1));
    const auto* description = dynamic_cast<const engine::TextObject*>(row.child(2));
    ASSERT_TRUE(label && description);
    EXPECT_EQ(label->text(), "Narrador");
    EXPECT_EQ(label->font(), "systemBold");
    EXPECT_DOUBLE_EQ(label->size(), 45);
    EXPECT_DOUBLE_EQ(label->x, 50);
    EXPECT_DOUBLE_EQ(label->y, -40);
    EXPECT_DOUBLE_EQ(description->size(), 35);
    EXPECT_DOUBLE_EQ(description->x, 50);
    EXPECT_DOUBLE_EQ(description->y, 7.5);
    EXPECT_DOUBLE_EQ(description->wrapWidth(), 550);
}

// Some languages' texts are longer than their boxes: set smaller, they stay
// on the label's one line and the description's two, clear of the next row.
TEST_F(ToolsAppItemTest, TextsLongerThanTheirBoxesAreSetSmallerToFit) {
    ToolsAppItem& item = make(true, false, 5, "Dios te salve María con el violín",
                              "Seleccione el orden deseado de los Misterios en la pantalla de inicio");
    const engine::Group& row = *item.switchItem()->parent();
    const auto* label = static_cast<const engine::TextObject*>(row.child(1));
    const auto* description = static_cast<const engine::TextObject*>(row.child(2));
    EXPECT_EQ(label->lines().lines.size(), 1u);
    EXPECT_LT(label->size(), 45);
    EXPECT_GE(label->size(), 27);
    EXPECT_LE(label->width(), 550);
    EXPECT_EQ(description->lines().lines.size(), 2u);
    EXPECT_LT(description->size(), 35);
    EXPECT_GE(description->size(), 21);
    // The text's top stays pinned to its box.
    EXPECT_DOUBLE_EQ(label->y, -40);
    EXPECT_DOUBLE_EQ(description->y, 7.5);

    ToolsAppItem& fitting = make(false, false, 1, "Fundo musical", "Marque esta opção se desejar não ouvir");
    const engine::Group& plain = *fitting.switchItem()->parent();
    EXPECT_DOUBLE_EQ(static_cast<const engine::TextObject*>(plain.child(1))->size(), 45);
    EXPECT_DOUBLE_EQ(static_cast<const engine::TextObject*>(plain.child(2))->size(), 35);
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
