// The home screen on the three screen shapes people use most: nothing covers
// the crucifix, the help overlay's arrows reach the tools, the panels close
// from outside, the mystery chooser only where mysteries apply, the status
// line readable on every background, and the chosen kind and mystery kept
// for the next start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "donation/PurchaseUI.hpp"
#include "homeHarness.hpp"

namespace terco {
namespace {

using testing::HomeHarness;
using testing::shown;

struct Shape {
    double w, h;
};
const Shape shapes[] = {{1080, 1920}, {1080, 2400}, {1536, 2048}};

std::string nameOf(const Shape& s) { return std::to_string(int(s.w)) + "x" + std::to_string(int(s.h)); }

testing::TestAppOptions on(const Shape& shape, const std::string& locale = "pt_BR") {
    testing::TestAppOptions options;
    options.screenWidth = shape.w;
    options.screenHeight = shape.h;
    options.locale = locale;
    return options;
}

engine::Rect contentBox(const engine::DisplayObject& object) {
    const engine::Rect local = object.localBounds();
    const engine::Point a = object.localToContent(engine::Point{local.x, local.y});
    const engine::Point b = object.localToContent(engine::Point{local.x + local.w, local.y + local.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Every kind's chaplet picture hangs its crucifix in the lower 30 % of the
// picture, within 125 of its middle at full size.
engine::Rect crucifixOf(const engine::DisplayObject& picture) {
    const engine::Rect box = contentBox(picture);
    const double share = box.w / 600;
    return {box.x + box.w / 2 - 125 * share, box.y + box.h * 0.7, 250 * share, box.h * 0.3};
}

TEST(HomeLooseEnds, NothingCoversTheCrucifixOnEveryShape) {
    for (const Shape& shape : shapes)
        for (int kind = 1; kind <= 4; ++kind) {
            SCOPED_TRACE(nameOf(shape) + " kind " + std::to_string(kind));
            HomeHarness h(on(shape), R"({"VERSION": 135, "TIPO_ROSARIO": 4, "TIPO_TERCO": )" + std::to_string(kind) +
                                         "}");
            h.boot();
            const engine::Rect cross = crucifixOf(*h.find("terco"));
            const engine::DisplayObject* panel = h.find("liturgia");
            ASSERT_TRUE(shown(panel)) << "Portuguese shows the liturgy";
            const engine::Rect panelBox = contentBox(*panel);
            EXPECT_FALSE(overlap(panelBox, cross)) << "the liturgy panel covers the crucifix";
            EXPECT_GE(h.find("terco")->xScale, 0.7) << "the rosary stays large";
            EXPECT_GE(panel->xScale, 0.7);
            // The panel stays above the donation's status line.
            EXPECT_LE(panelBox.y + panelBox.h, h.state().scr_crtl.bottom - 190 - 40);
            if (shown(h.find("postit"))) {
                const auto* postIt = static_cast<const engine::Group*>(h.find("postit"));
                EXPECT_FALSE(overlap(contentBox(*postIt->child(0)), cross)) << "the post-it covers the crucifix";
                EXPECT_FALSE(overlap(contentBox(*postIt->child(0)), panelBox));
            }
        }
}

// The post-it stands where neither angel's face ever passes, all through
// their float, and the angels are drawn over the kind background, whose rays
// would tint them.
TEST(HomeLooseEnds, TheAngelsFacesStayUncoveredAllThroughTheirFloat) {
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(nameOf(shape));
        HomeHarness h(on(shape), R"({"VERSION": 135, "TIPO_ROSARIO": 4, "MUSICA": true})");
        h.boot();
        const auto* postIt = static_cast<const engine::Group*>(h.find("postit"));
        ASSERT_TRUE(shown(postIt));
        const engine::Rect paper = contentBox(*postIt->child(0));
        engine::Group& view = h.view();
        EXPECT_GT(view.indexOf(h.find("anjoViolino")), view.indexOf(h.find("background")));
        EXPECT_GT(view.indexOf(h.find("anjoHarpa")), view.indexOf(h.find("background")));
        // A whole float is 4 pi / 0.0005 ms, about 25 s.
        for (int frame = 0; frame < 60 * 26; frame += 3) {
            for (const char* angel : {"anjoViolino", "anjoHarpa"}) {
                const auto* figure = static_cast<const engine::Group*>(h.find(angel));
                // The face: the top fifth of the body picture, its middle half.
                const engine::DisplayObject* body = figure->child(angel == std::string("anjoViolino") ? 0 : 1);
                const engine::Rect box = contentBox(*body);
                const engine::Rect face{box.x + box.w / 4, box.y, box.w / 2, box.h / 5};
                ASSERT_FALSE(overlap(face, paper)) << angel << " at frame " << frame;
            }
            h.runtime().advance(50);
        }
    }
}

TEST(HomeLooseEnds, TheHelpOverlaysArrowsEndAtTheToolsOnEveryShape) {
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(nameOf(shape));
        HomeHarness h(on(shape), R"({"VERSION": 0})");
        h.boot();
        const engine::DisplayObject* overlay = h.find("helpOverlay");
        ASSERT_NE(overlay, nullptr);
        const engine::Rect help = contentBox(*static_cast<const engine::Group*>(overlay)->child(0));
        // The arrows end at the picture's right edge, where the tools stand.
        EXPECT_NEAR(help.x + help.w, h.state().scr_crtl.right, 1e-6);
        for (const char* tool : {"setting", "toolsLanguage", "toolsMisterios"}) {
            const engine::Rect box = contentBox(*h.find(tool));
            EXPECT_GE(box.x + box.w, help.x + help.w - 1) << tool;
        }
    }
}

TEST(HomeLooseEnds, TheMysteryChooserAndThePostItOnlyWhereMysteriesApply) {
    HomeHarness h({}, R"({"VERSION": 135, "TIPO_ROSARIO": 4})");
    h.boot();
    const auto strip = [&h] { return h.home().mysteryChooser().strip().view(); };
    ASSERT_TRUE(shown(strip()));
    h.home().mysteryChooser().open();
    for (int kind : {2, 3, 4, 1}) {
        SCOPED_TRACE(kind);
        h.home().onChapletKind(kind, true);
        h.runtime().advance(500);
        EXPECT_EQ(shown(strip()), kind == 1);
        EXPECT_EQ(shown(h.find("postit")), kind == 1);
        if (kind != 1) {
            EXPECT_FALSE(h.home().mysteryChooser().isOpen()) << "a hidden strip is closed";
        }
    }
}

// Once open, a tap beside the paper rolls a home panel up, as does its close
// mark; a tap on the paper does not.
TEST(HomeLooseEnds, APanelClosesByATapOutsideOrByItsCloseMark) {
    for (const char* opener : {"setting", "tercos"}) {
        for (bool byMark : {false, true}) {
            SCOPED_TRACE(std::string(opener) + (byMark ? " by the mark" : " from outside"));
            HomeHarness h({}, R"({"VERSION": 135})");
            h.boot();
            h.tapOn(*h.find(opener));
            h.runtime().advance(1600);
            const parchmentPanel& panel = std::string(opener) == "setting" ? h.home().settingsScroll()->panel()
                                                                           : h.home().chapletChooser()->panel();
            ASSERT_TRUE(panel.opened());
            ASSERT_NE(panel.closeMark(), nullptr);
            EXPECT_TRUE(shown(panel.closeMark()));
            h.runtime().tap(540, 960);  // on the paper
            h.runtime().advance(1200);
            EXPECT_TRUE(panel.opened()) << "a tap on the paper keeps it open";
            if (byMark) h.tapOn(*panel.closeMark());
            else h.runtime().tap(540, h.state().scr_crtl.bottom - 10);  // below the bottom roller
            h.runtime().advance(1200);
            EXPECT_FALSE(panel.isOpen());
            EXPECT_TRUE(h.state().enableScreen);
        }
    }
}

TEST(HomeLooseEnds, AWholeChooserRowPicksItsKind) {
    HomeHarness h({}, R"({"VERSION": 135})");
    h.boot();
    h.tapOn(*h.find("tercos"));
    h.runtime().advance(1600);
    pergaminhoTercos* chooser = h.home().chapletChooser();
    ASSERT_NE(chooser, nullptr);
    const engine::Group* row = chooser->labels()[2].labelItem->switchItem()->parent();
    h.tapOn(*row->child(2));  // the label "Coroinha de N. Senhora"
    EXPECT_EQ(h.state().TercoSettings.tipoTerco(), 3);
    EXPECT_TRUE(chooser->labels()[2].labelItem->switchItem()->isOn());
    EXPECT_FALSE(chooser->labels()[0].labelItem->switchItem()->isOn());
}

// White text over its dark plate, against the brightest background there is.
TEST(HomeLooseEnds, TheDonationTextsReadOnEveryBackground) {
    HomeHarness h({}, R"({"VERSION": 135})");
    h.boot();
    h.pressOn(*h.find("donation"));  // linux: not available, said at once
    h.runtime().advance(50);
    const auto luminance = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    for (const char* pair : {"donationStatus", "donationLabel"}) {
        SCOPED_TRACE(pair);
        const auto* text = dynamic_cast<const engine::TextObject*>(h.find(pair));
        const auto* plate = dynamic_cast<const engine::RectShape*>(h.find(std::string(pair) + "Plate"));
        ASSERT_TRUE(text && plate);
        ASSERT_FALSE(text->text().empty());
        EXPECT_TRUE(shown(plate));
        EXPECT_DOUBLE_EQ(text->alpha, 1);
        EXPECT_LT(h.view().indexOf(plate), h.view().indexOf(text)) << "under its text";
        const engine::Rect t = contentBox(*text), p = contentBox(*plate);
        EXPECT_LE(p.x, t.x);
        EXPECT_GE(p.x + p.w, t.x + t.w);
        EXPECT_LE(p.y, t.y);
        EXPECT_GE(p.y + p.h, t.y + t.h);
        const double a = plate->fill.a * plate->alpha;
        const double under = a * (0.2126 * luminance(plate->fill.r) + 0.7152 * luminance(plate->fill.g) +
                                  0.0722 * luminance(plate->fill.b)) +
                             (1 - a) * 1.0;  // a white background
        EXPECT_GE(1.05 / (under + 0.05), 4.5);
    }
}

// The chosen kind and mystery come back with the next start; the saved place
// stays with its own kind, offered again when that kind is chosen again.
TEST(HomeLooseEnds, TheChosenKindAndMysteryOutliveARestartAndThePlaceStaysWithItsKind) {
    HomeHarness h({}, R"({"VERSION": 135, "INDEX": 20, "TIPO_TERCO": 1})");
    h.boot();
    ASSERT_TRUE(shown(h.find("continue")));
    h.home().onChapletKind(3, true);
    EXPECT_FALSE(shown(h.find("continue"))) << "the place belongs to the rosary";
    h.home().onChapletKind(1, true);
    EXPECT_TRUE(shown(h.find("continue")));
    h.home().mysteryChooser().open();
    h.runtime().advance(500);
    h.tapOn(*h.find("misterio2"));
    h.home().onChapletKind(3, true);

    h.app = testing::makeApp(h.docs);
    h.boot();
    EXPECT_EQ(h.state().TercoSettings.tipoTerco(), 3);
    EXPECT_EQ(h.state().TercoSettings.getInt(settingsKeys::MISTERIO), 2) << "picked today";
    EXPECT_EQ(h.state().TercoSettings.position().index(), 0);
    EXPECT_FALSE(shown(h.find("continue")));
    h.home().onChapletKind(1, true);
    EXPECT_TRUE(shown(h.find("continue")));
    EXPECT_EQ(h.state().TercoSettings.position().index(), 20) << "the rosary's place, kept";
}

}  // namespace
}  // namespace terco
