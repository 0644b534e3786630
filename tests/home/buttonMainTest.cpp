#include <gtest/gtest.h>

#include "home/buttonMain.hpp"
#include "support/testApp.hpp"

namespace terco {
namespace {

TEST(buttonMain, TheIdPicksThePictureAndTheLabelSitsOnItsUpperHalf) {
    const struct {
        const char* id;
        const char* picture;
    } cases[] = {
        {"CONTINUAR", "assets/buttonContinue.png"},
        {"NOVO", "assets/buttonNew.png"},
        {"continue", "assets/buttonNew.png"},
        {"", "assets/buttonNew.png"},
    };
    testing::TempFolder docs;
    auto app = testing::makeApp(docs);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        buttonMain button(app->runtime().display());
        auto group = button.show(c.id, "Continuar");
        EXPECT_EQ(group->id, c.id);
        ASSERT_EQ(group->numChildren(), 2u);
        const auto* picture = static_cast<const engine::ImageObject*>(group->child(0));
        EXPECT_EQ(picture->path, c.picture);
        EXPECT_DOUBLE_EQ(picture->x, 0);
        EXPECT_DOUBLE_EQ(picture->y, 0);
        const auto* label = static_cast<const engine::TextObject*>(group->child(1));
        EXPECT_EQ(label->text(), "Continuar");
        EXPECT_EQ(label->font(), "systemBold");
        EXPECT_DOUBLE_EQ(label->size(), 36);
        EXPECT_EQ(label->fill.r + label->fill.g + label->fill.b, 0);
        ASSERT_GT(label->height(), 0);
        // Centred across, its bottom edge 4 units above the picture's centre.
        const engine::Rect box = label->localBounds();
        EXPECT_NEAR(label->x + box.x + box.w / 2, 0, 1e-9);
        EXPECT_NEAR(label->y + box.y + box.h, -4, 1e-9);
    }
}

TEST(buttonMain, SetTextChangesOnlyTheText) {
    testing::TempFolder docs;
    auto app = testing::makeApp(docs);
    buttonMain button(app->runtime().display());
    auto group = button.show("NOVO", "Novo");
    const auto* label = static_cast<const engine::TextObject*>(group->child(1));
    const double y = label->y;
    button.setText("Iniciar");
    EXPECT_EQ(button.text(), "Iniciar");
    EXPECT_EQ(label->text(), "Iniciar");
    EXPECT_DOUBLE_EQ(label->y, y) << "one line either way";
    EXPECT_EQ(group->id, "NOVO");
    EXPECT_EQ(static_cast<const engine::ImageObject*>(group->child(0))->path, "assets/buttonNew.png");
}

}  // namespace
}  // namespace terco
