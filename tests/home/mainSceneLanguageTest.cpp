/*
 * Boots the home scene in a harness, switches language through onLang or saved settings, and
 * checks that texts, pictures, visibility and stored settings agree. The helpers read captions out
 * of the display tree, so the tests compare what the scene holds after a change rather than a
 * table of translations. Saved settings go in as JSON before boot(), which gives a case its
 * starting language, place and narrator choice. Each test boots before it looks anything up, and
 * settings are read back both from the live state and from the saved file.
 */
#include <gtest/gtest.h>

#include "home/homeNames.hpp"
#include "homeHarness.hpp"

namespace terco {
namespace {

using testing::continueSays;
using testing::firstText;
using testing::HomeHarness;
using testing::imagePath;
using testing::shown;

// Gives null for a null object as well as for one that is not a text, because dynamic_cast passes
// null through.
const engine::TextObject* textOf(engine::DisplayObject* object) {
    return dynamic_cast<const engine::TextObject*>(object);
}

// The overlay's captions, top to bottom, then its button's caption.
std::vector<std::string> overlayTexts(HomeHarness& h) {
    std::vector<std::string> texts;
    // A missing overlay gives an empty list, so the comparison fails with a readable difference.
    const auto* overlay = dynamic_cast<const engine::Group*>(h.find("helpOverlay"));
    if (!overlay) return texts;
    // Only direct children are looked at, in drawing order. The kind is tested first, which is
    // what makes the static_cast valid; pictures are passed over.
    for (const auto& child : overlay->children())
        if (child->kind() == engine::Kind::text)
            texts.push_back(static_cast<const engine::TextObject*>(child.get())->text());
    return texts;
}

// The caption sits two levels down: the first child of the tools group is a strip, and the first
// text in that strip is the answer. The bracketed results match no expected caption, so a failing
// comparison also tells which level was missing.
std::string mysteryCaption(HomeHarness& h) {
    const auto* outer = dynamic_cast<const engine::Group*>(h.find("toolsMisterios"));
    const auto* strip = outer ? dynamic_cast<const engine::Group*>(outer->child(0)) : nullptr;
    if (!strip) return "(no strip)";
    for (const auto& child : strip->children())
        if (child->kind() == engine::Kind::text) return static_cast<const engine::TextObject*>(child.get())->text();
    return "(no caption)";
}

TEST(mainSceneLanguage, TheOpenHelpOverlayFollowsAChangeToItalian) {
    testing::TestAppOptions options;
    // No settings are saved here, so the starting language comes from the locale.
    options.locale = "en_US";
    HomeHarness h(options);
    h.boot();
    EXPECT_EQ(overlayTexts(h),
              (std::vector<std::string>{"Settings and options", "Change language", "Change mysteries", "Got it!",
                                        "Keyboard: F1 lists the keys"}));
    // The overlay is already built and open, so its existing texts have to change in place.
    h.home().onLang(4);
    EXPECT_EQ(overlayTexts(h), (std::vector<std::string>{"Impostazioni e opzioni", "Cambia lingua", "Cambia misteri",
                                                         "Capito!", "Tastiera: F1 mostra i tasti"}));
}

TEST(mainSceneLanguage, TheOverlaysPlacesInItsOwnSpace) {
    HomeHarness h;
    h.boot();
    const auto* overlay = dynamic_cast<const engine::Group*>(h.find("helpOverlay"));
    ASSERT_NE(overlay, nullptr);
    // Child 1 is left out because it is the close button, checked by its edges further down. The
    // places are relative to the overlay's own origin and so do not depend on the screen size.
    const struct {
        std::size_t child;
        double x, y;
    } cases[] = {{0, 0, 0}, {2, 5, -210}, {3, 5, -130}, {4, 5, -50}, {5, 0, 240}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.child);
        EXPECT_DOUBLE_EQ(overlay->child(c.child)->x, c.x);
        EXPECT_DOUBLE_EQ(overlay->child(c.child)->y, c.y);
    }
    EXPECT_EQ(imagePath(overlay->child(0)), "assets/help_main.png");
    const engine::DisplayObject* close = overlay->child(1);
    EXPECT_EQ(close->id, "helpMain");
    // Taking half the size off the position turns the check into one on the left and top edges,
    // -180 and 200, whatever the size of the picture.
    EXPECT_DOUBLE_EQ(close->x - close->width() / 2, -180);
    EXPECT_DOUBLE_EQ(close->y - close->height() / 2, 200);
    const auto* caption = static_cast<const engine::TextObject*>(overlay->child(2));
    EXPECT_EQ(caption->font(), "systemBold");
    EXPECT_DOUBLE_EQ(caption->size(), 40);
    EXPECT_DOUBLE_EQ(static_cast<const engine::TextObject*>(overlay->child(5))->size(), 35);
}

// The step lists are the same in every language: a change of language keeps
// the place, and Continue goes on at the same prayer, saying so in the new
// language.
TEST(mainSceneLanguage, AnotherLanguageKeepsThePlaceAndRelabelsTheScreen) {
    const struct {
        int language;
        const char* start;
        const char* resume;
        const char* where;
        const char* close;
        const char* title;
        const char* mysteries;
        bool liturgy;
    } cases[] = {
        {2, "Nuevo", "Continuar", "Misterios Dolorosos\nInicio", "Cerrar", "assets/title2.png", "Dolorosos", false},
        {3, "New", "Continue", "Sorrowful Mysteries\nOpening", "Close", "assets/title3.png", "Sorrowful", false},
        {4, "Nuovo", "Continua", "Misteri Dolorosi\nInizio", "Chiudi", "assets/title2.png", "Dolorosi", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // INDEX 7 is a prayer already under way, which is why Continue is on the screen, and
        // MISTERIO 2 is the set shown as Dolorosos. Starting in Portuguese means the liturgy panel
        // is visible before the change and can be seen to go.
        HomeHarness h({}, R"({"INDEX": 7, "VERSION": 135, "IDIOMA": 1, "MISTERIO": 2, "TIPO_ROSARIO": 4})");
        h.boot();
        ASSERT_TRUE(shown(h.find("continue")));
        ASSERT_TRUE(shown(h.find("liturgia")));
        EXPECT_EQ(mysteryCaption(h), "Dolorosos");
        EXPECT_EQ(continueSays(h), "Mistérios Dolorosos\nInício");

        h.home().onLang(c.language);
        // The fallback -1 differs from every expected value, so a key that was dropped fails the
        // check just as a changed one does.
        EXPECT_EQ(h.state().TercoSettings.intOr(settingsKeys::INDEX, -1), 7);
        EXPECT_EQ(h.state().TercoSettings.intOr(settingsKeys::IDIOMA, -1), c.language);
        EXPECT_EQ(h.state().idioma.getIdioma(), c.language);
        EXPECT_EQ(firstText(h.find("novo"))->text(), c.start);
        EXPECT_TRUE(shown(h.find("continue")));
        EXPECT_EQ(firstText(h.find("continue"))->text(), c.resume);
        EXPECT_EQ(continueSays(h), c.where);
        EXPECT_EQ(textOf(h.find("closeCaption"))->text(), c.close);
        EXPECT_EQ(imagePath(h.find("title")), c.title);
        EXPECT_EQ(mysteryCaption(h), c.mysteries);
        EXPECT_EQ(shown(h.find("liturgia")), c.liturgy);
        EXPECT_TRUE(h.state().TercoSettings.stNarrador()) << "every language has its recordings";

        // The chooser saves right after: the language and the kept place
        // reach the file together.
        h.home().onSetting();
        const auto saved = h.savedFile();
        EXPECT_EQ(saved["IDIOMA"], c.language);
        EXPECT_EQ(saved["INDEX"], 7);
        EXPECT_EQ(saved["NARRADOR"], true) << "the user's narrator choice is kept";

        // press() takes content coordinates, so the group's own origin is converted first. The
        // lookup comes after the language change, in case the button was moved or rebuilt by it.
        const engine::Point resume = h.find("continue")->localToContent({0, 0});
        h.press(resume.x, resume.y);
        h.throughLoading();
        // An ASSERT, because the next line reads visits[0] and must not run on an empty list.
        ASSERT_EQ(h.visits.size(), 1u);
        EXPECT_EQ(h.visits[0].index, 7) << "the prayer goes on where it was";
    }
}

TEST(mainSceneLanguage, TheLanguageInUseChangesNothing) {
    HomeHarness h({}, R"({"INDEX": 7, "VERSION": 135, "IDIOMA": 1})");
    h.boot();
    h.home().onLang(1);
    EXPECT_EQ(h.state().TercoSettings.intOr(settingsKeys::INDEX, -1), 7);
    EXPECT_TRUE(shown(h.find("continue")));
    EXPECT_EQ(firstText(h.find("novo"))->text(), "Novo");
    EXPECT_TRUE(shown(h.find("liturgia")));
}

TEST(mainSceneLanguage, PortugueseBringsBackThePanelAndEveryLanguageKeepsTheNarratorChoice) {
    // The narrator is on when nothing is saved, as the test of the kept place shows. Only the pass
    // with false can therefore tell a kept choice from a fall back to that default.
    for (bool narrador : {true, false}) {
        SCOPED_TRACE(narrador);
        HomeHarness h({}, std::string(R"({"VERSION": 135, "IDIOMA": 1, "NARRADOR": )") +
                              (narrador ? "true" : "false") + "}");
        h.boot();
        EXPECT_EQ(h.state().TercoSettings.stNarrador(), narrador);
        // Portuguese is left out of the round, so the panel is hidden when the loop ends and its
        // return can be seen.
        for (int language : {3, 2, 4}) {
            h.home().onLang(language);
            EXPECT_EQ(h.state().TercoSettings.stNarrador(), narrador) << "language " << language;
        }
        EXPECT_FALSE(shown(h.find("liturgia")));
        h.home().onLang(1);
        EXPECT_EQ(h.state().TercoSettings.stNarrador(), narrador);
        EXPECT_TRUE(shown(h.find("liturgia")));
        // The fallback is the opposite of the expected value: with narrador true it is false, so a
        // missing key cannot pass for a kept choice.
        EXPECT_EQ(h.state().TercoSettings.boolOr(settingsKeys::NARRADOR, !narrador), narrador);
        EXPECT_EQ(imagePath(h.find("title")), "assets/title1.png");
    }
}

TEST(mainSceneLanguage, ALanguageOutsideTheTableChangesNothing) {
    HomeHarness h({}, R"({"INDEX": 7, "VERSION": 135, "IDIOMA": 1})");
    h.boot();
    // The languages run from 1 to 4, so 0 and 5 are the nearest values outside on either side, and
    // -3 stands for negative ones.
    for (int language : {0, 5, -3}) {
        h.home().onLang(language);
        EXPECT_EQ(h.state().idioma.getIdioma(), 1);
        EXPECT_EQ(h.state().TercoSettings.intOr(settingsKeys::INDEX, -1), 7);
        EXPECT_TRUE(shown(h.find("liturgia")));
    }
}

TEST(mainSceneLanguage, EachLanguageShowsItsTitleAndItalianSharesTheSpanishOne) {
    const struct {
        int language;
        const char* title;
    } cases[] = {
        {1, "assets/title1.png"}, {2, "assets/title2.png"}, {3, "assets/title3.png"}, {4, "assets/title2.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The language comes from the saved settings instead of onLang, so this covers the title
        // chosen while the scene is being built.
        HomeHarness h({}, std::string(R"({"VERSION": 135, "IDIOMA": )") + std::to_string(c.language) + "}");
        h.boot();
        EXPECT_EQ(imagePath(h.find("title")), c.title);
        // The function is checked beside the picture on the screen, so the two cannot drift apart
        // unnoticed.
        EXPECT_EQ(titleImagePath(c.language), c.title);
    }
    EXPECT_EQ(titleImagePath(9), "assets/title1.png") << "never a picture that does not exist";
}

}  // namespace
}  // namespace terco
