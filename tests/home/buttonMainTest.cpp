/*
 * Checks the button that show() builds: a group carrying the given id, with one picture chosen by
 * that id and one text label laid over it. Positions are compared as boxes in content coordinates,
 * on an app that is made but not started. A second test changes the label afterwards and checks
 * that the rest stays as it was.
 */
#include <gtest/gtest.h>

#include "home/buttonMain.hpp"
#include "support/contentBox.hpp"
#include "support/testApp.hpp"

namespace terco {
namespace {

// The id picks the picture; the label is readable on it: within the
// picture, centred across, on its upper half, on one line, dark on the
// light button.
TEST(buttonMain, TheIdPicksThePictureAndTheLabelSitsReadablyOnItsUpperHalf) {
    // The match is exact: CONTINUAR gets the Continue picture, while continue in small letters
    // gets the New one. The label plays no part in the choice.
    const struct {
        const char* id;
        const char* picture;
        const char* label;
    } cases[] = {
        {"CONTINUAR", "assets/buttonContinue.png", "Continuar"},
        {"NOVO", "assets/buttonNew.png", "Iniciar"},
        {"continue", "assets/buttonNew.png", "Continua"},
        {"", "assets/buttonNew.png", "Comenzar"},
    };
    testing::TempFolder docs;
    auto app = testing::makeApp(docs);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        buttonMain button(app->runtime().display());
        auto group = button.show(c.id, c.label);
        EXPECT_EQ(group->id, c.id);
        const auto pictures = testsupport::childrenOf<engine::ImageObject>(*group);
        const auto labels = testsupport::childrenOf<engine::TextObject>(*group);
        // These stop the test on a wrong count, before the first element of each list is used.
        ASSERT_EQ(pictures.size(), 1u);
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(pictures[0]->path, c.picture);
        const engine::TextObject& label = *labels[0];
        EXPECT_EQ(label.text(), c.label);
        // A label without height would pass the box checks below without showing anything.
        ASSERT_GT(label.height(), 0);

        const engine::Rect picture = testsupport::contentBox(*pictures[0]);
        const engine::Rect text = testsupport::contentBox(label);
        EXPECT_TRUE(testsupport::inside(text, picture)) << "the label lies on the picture";
        EXPECT_NEAR(text.x + text.w / 2, picture.x + picture.w / 2, 1) << "centred across";
        // y grows downwards, so the bottom edge of the text must not pass the middle of the
        // picture.
        EXPECT_LE(text.y + text.h, picture.y + picture.h / 2) << "on its upper half";
        EXPECT_EQ(label.lines().lines.size(), 1u);
        // The three channels are added up, so the limit allows about 0.17 for each on average.
        EXPECT_LT(label.fill.r + label.fill.g + label.fill.b, 0.5) << "dark on the light button";
    }
}

TEST(buttonMain, SetTextChangesOnlyTheText) {
    testing::TempFolder docs;
    auto app = testing::makeApp(docs);
    buttonMain button(app->runtime().display());
    auto group = button.show("NOVO", "Novo");
    // Taken before the change and read again after it, so the test also requires setText() to
    // alter the existing label and not put another in its place.
    const auto* label = testsupport::childrenOf<engine::TextObject>(*group).at(0);
    const double y = label->y;
    button.setText("Iniciar");
    EXPECT_EQ(button.text(), "Iniciar");
    EXPECT_EQ(label->text(), "Iniciar");
    EXPECT_DOUBLE_EQ(label->y, y) << "one line either way";
    EXPECT_EQ(group->id, "NOVO");
    EXPECT_EQ(testsupport::childrenOf<engine::ImageObject>(*group).at(0)->path, "assets/buttonNew.png");
}

}  // namespace
}  // namespace terco
