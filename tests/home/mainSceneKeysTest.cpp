// The keyboard of the home screen: Return does the screen's main action
// (Continue when offered, else Start), N starts anew and C continues as
// their buttons do, under the same gate, and Escape closes whatever is open
// on top; only on a desktop. On Android the back key closes what is open on
// top and quits only from the bare home screen.
#include <gtest/gtest.h>

#include "engine/net/fakeHttp.hpp"
#include "homeHarness.hpp"
#include "liturgy/fixtures.hpp"
#include "support/keyCase.hpp"

namespace terco {
namespace {

using testing::HomeHarness;
using testing::KeyCase;
using testing::shown;

constexpr const char* kProgress = R"({"INDEX": 5, "VERSION": 135, "IDIOMA": 1})";
constexpr double openingMs = 1600, closingMs = 1100;  // a parchment's fade and unroll; its roll-up
constexpr double slideMs = 600;                       // a strip's slide

// What one press of the key did, read from the prayer scene it opened (the
// index it was opened at) or the quit asked for.
std::string press(HomeHarness& h, const std::string& key) {
    h.runtime().key(key);
    if (h.runtime().device().quitRequested()) return "quit";
    h.throughLoading();
    if (h.visits.empty()) return "none";
    return h.visits.back().index == 0 ? "start" : "resume";
}

class HomeKeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(HomeKeyTable, EachKeyActsAsItsControl) {
    const KeyCase& c = GetParam();
    testing::TestAppOptions options;
    options.platform = c.platform;
    HomeHarness h(options, kProgress);
    h.boot();
    ModalGate::Hold otherPanel = c.gateOpen ? ModalGate::Hold() : h.state().enableScreen.close();
    EXPECT_EQ(press(h, c.key), c.effect);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, HomeKeyTable,
    ::testing::Values(
        // A desktop: Return continues what is under way (never throws it
        // away), N starts anew; Escape with nothing open does nothing.
        KeyCase{"linux", "Return", true, "resume"}, KeyCase{"linux", "Keypad Enter", true, "resume"},
        KeyCase{"linux", "return", true, "resume"}, KeyCase{"linux", "C", true, "resume"},
        KeyCase{"linux", "N", true, "start"}, KeyCase{"linux", "n", true, "start"},
        KeyCase{"linux", "c", true, "resume"}, KeyCase{"linux", "back", true, "none"},
        KeyCase{"linux", "Escape", true, "none"}, KeyCase{"linux", "Space", true, "none"},
        KeyCase{"linux", "Right", true, "none"}, KeyCase{"mac", "Return", true, "resume"},
        KeyCase{"win32", "C", true, "resume"},
        // A panel's closed gate holds them, as it holds the buttons.
        KeyCase{"linux", "Return", false, "none"}, KeyCase{"linux", "C", false, "none"},
        KeyCase{"linux", "N", false, "none"},
        // A phone: the back key on the bare screen quits, gate or not; the
        // desktop's keys do nothing.
        KeyCase{"android", "back", true, "quit"}, KeyCase{"android", "back", false, "quit"},
        KeyCase{"android", "Return", true, "none"}, KeyCase{"android", "Keypad Enter", true, "none"},
        KeyCase{"android", "C", true, "none"}, KeyCase{"ios", "back", true, "none"},
        KeyCase{"ios", "Return", true, "none"},
        // A browser: its back button is Android's back key (quitting leaves the page).
        KeyCase{"web", "back", true, "quit"}, KeyCase{"web", "Return", true, "none"}));

TEST(mainSceneKeys, ContinueOnlyWhenTheScreenOffersIt) {
    HomeHarness fresh({}, R"({"VERSION": 135})");
    fresh.boot();
    EXPECT_EQ(press(fresh, "C"), "none") << "nothing under way";
    EXPECT_EQ(press(fresh, "Return"), "start") << "the main action is Start";

    HomeHarness h({}, kProgress);
    h.boot();
    h.home().onLang(3);  // a new language keeps the place and Continue
    EXPECT_EQ(press(h, "Return"), "resume");
    EXPECT_EQ(h.visits.back().index, 5);
}

// The phone's back key closes what is open on top, as Escape does on a
// desktop, and quits only once nothing is.
TEST(mainSceneKeys, AndroidBackClosesThePanelOnTopBeforeItQuits) {
    testing::TestAppOptions options;
    options.platform = "android";
    HomeHarness h(options, kProgress);
    h.boot();
    h.tapOn(*h.find("setting"));
    h.runtime().advance(openingMs);
    ASSERT_TRUE(h.home().settingsScroll()->isOpen());
    h.runtime().key("back");
    EXPECT_FALSE(h.runtime().device().quitRequested()) << "a panel was open";
    h.runtime().advance(closingMs);
    EXPECT_FALSE(h.home().settingsScroll()->isOpen());
    h.runtime().key("back");
    EXPECT_TRUE(h.runtime().device().quitRequested());
}

TEST(mainSceneKeys, KeysWaitWhileTheScreenFadesIn) {
    HomeHarness h({}, kProgress);
    h.app->start();
    for (int i = 0; i < 600 && h.runtime().scenes().currentName() != "mainScene"; ++i) h.runtime().frame();
    ASSERT_TRUE(h.runtime().scenes().isChanging());
    h.runtime().key("Return");
    h.runtime().key("C");
    h.throughLoading();
    EXPECT_TRUE(h.visits.empty());
    EXPECT_EQ(h.runtime().scenes().currentName(), "mainScene");
}

class EscapeAtHome : public ::testing::Test {
protected:
    void boot(const std::string& settings = kProgress) {
        h = std::make_unique<HomeHarness>(testing::TestAppOptions{}, settings);
        h->boot();
    }
    void escape() { h->runtime().key("Escape"); }
    engine::DisplayObject* tabOf(const chooserStrip& strip) {
        for (const auto& child : strip.strip()->children())
            if (child->id == "tools" && child->kind() == engine::Kind::image) return child.get();
        return nullptr;
    }
    void openStrip(const chooserStrip& strip) {
        h->tapOn(*tabOf(strip));
        h->runtime().advance(slideMs);
        ASSERT_TRUE(strip.isOpen());
    }
    const chooserStrip& languages() { return h->home().languageChooser().strip(); }
    const chooserStrip& mysteries() { return h->home().mysteryChooser().strip(); }

    std::unique_ptr<HomeHarness> h;
};

TEST_F(EscapeAtHome, ClosesTheSettingsScrollFirstThenTheStripUnderIt) {
    boot();
    openStrip(mysteries());
    h->tapOn(*h->find("setting"));
    // Still unrolling: the key is the scroll's, and nothing under it closes.
    h->runtime().advance(800);
    escape();
    h->runtime().advance(openingMs);
    ASSERT_TRUE(h->home().settingsScroll()->isOpen());
    EXPECT_TRUE(mysteries().isOpen());

    escape();
    h->runtime().advance(closingMs);
    EXPECT_FALSE(h->home().settingsScroll()->isOpen());
    EXPECT_TRUE(h->state().enableScreen) << "its finish opened the gate";
    EXPECT_TRUE(mysteries().isOpen());

    escape();
    EXPECT_FALSE(mysteries().isOpen());
    escape();  // nothing left open
    h->throughLoading();
    EXPECT_TRUE(h->visits.empty());
    EXPECT_FALSE(h->runtime().device().quitRequested());
}

// The language strip comes to the front when it opens, over the help
// overlay; the mystery strip stays under it.
TEST_F(EscapeAtHome, ClosesWhatIsDrawnOnTopFirst) {
    boot(R"({"INDEX": 5})");  // a first run: the help overlay is up
    ASSERT_TRUE(shown(h->find("helpOverlay")));
    openStrip(mysteries());
    openStrip(languages());

    escape();
    EXPECT_FALSE(languages().isOpen());
    EXPECT_TRUE(shown(h->find("helpOverlay")));
    escape();
    EXPECT_EQ(h->find("helpOverlay"), nullptr) << "closed as by its own button";
    EXPECT_EQ(h->state().TercoSettings.intOr(settingsKeys::VERSION, 0), h->state().currentVersion);
    EXPECT_TRUE(mysteries().isOpen());
    escape();
    EXPECT_FALSE(mysteries().isOpen());
}

TEST_F(EscapeAtHome, ClosesTheChapletChooser) {
    boot();
    const engine::Point at = HomeHarness::centreOf(*h->find("tercos"));
    h->runtime().tap(at.x, at.y);
    h->runtime().advance(openingMs);
    ASSERT_TRUE(h->home().chapletChooser()->isOpen());
    h->runtime().key("Return");  // the chooser holds the gate
    h->throughLoading();
    EXPECT_TRUE(h->visits.empty());
    escape();
    h->runtime().advance(closingMs);
    EXPECT_FALSE(h->home().chapletChooser()->isOpen());
    EXPECT_TRUE(h->state().enableScreen);
}

TEST(mainSceneKeys, EscapeClosesTheReadingThenTheLoadedLiturgyPanel) {
    engine::FakeHttp* http = nullptr;
    testing::TestAppOptions options;
    options.backends.http = [&http](engine::BackendContext&) {
        auto fake = std::make_unique<engine::FakeHttp>();
        http = fake.get();
        return fake;
    };
    HomeHarness h(options, R"({"VERSION": 135, "IDIOMA": 1})");
    http->replyBody(testing::decemberUrl(24), testing::liturgyFixture("varias-formas.json"));
    h.boot();
    controleLiturgia& panel = h.home().liturgyPanel();
    h.tapOn(*panel.btnIniciar());
    ASSERT_TRUE(panel.isLoaded());
    h.tapOn(*panel.readingButtonAt(0)->child(0));
    h.runtime().advance(500 + openingMs);
    ASSERT_TRUE(h.home().liturgyParchment()->isOpen());

    h.runtime().key("Escape");
    h.runtime().advance(closingMs);
    EXPECT_FALSE(h.home().liturgyParchment()->isOpen());
    EXPECT_TRUE(panel.isLoaded()) << "the panel under the reading stays";
    EXPECT_TRUE(h.state().enableScreen);

    h.runtime().key("Escape");
    EXPECT_FALSE(panel.isLoaded());
    EXPECT_TRUE(shown(panel.btnIniciar())) << "back to its idle state, as by its close button";
}

}  // namespace
}  // namespace terco

namespace terco {
namespace {

// Every text of the keys list, in drawing order.
std::string keysListText(engine::DisplayObject* list) {
    std::string text;
    auto* group = dynamic_cast<engine::Group*>(list);
    if (!group) return text;
    for (const auto& child : group->children())
        if (auto* line = dynamic_cast<engine::TextObject*>(child.get())) text += line->text() + "|";
    return text;
}

TEST(mainSceneKeys, F1ListsTheKeysInTheUsersLanguageAndTheNextKeyOnlyClosesTheList) {
    struct Case {
        const char* platform;
        const char* key;
        const char* locale;
        const char* listed;  // nothing when no list may open
    };
    const Case cases[] = {
        {"linux", "F1", "pt_BR", "Enter|Continuar, ou iniciar|N|Iniciar um novo|C|Continuar|Esc|"},
        {"mac", "?", "en_US", "Enter|Continue, or start|N|Start a new one|C|Continue|Esc|"},
        {"win32", "F1", "it_IT", "F11|Schermo intero|"},
        {"android", "F1", "pt_BR", nullptr},
        {"ios", "F1", "pt_BR", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + c.key);
        testing::TestAppOptions options;
        options.platform = c.platform;
        options.locale = c.locale;
        HomeHarness h(options, R"({"INDEX": 5, "VERSION": 135})");
        h.boot();
        h.runtime().key(c.key);
        engine::DisplayObject* list = h.find("keysOverlay");
        if (!c.listed) {
            EXPECT_EQ(list, nullptr);
            continue;
        }
        ASSERT_NE(list, nullptr);
        EXPECT_NE(keysListText(list).find(c.listed), std::string::npos) << keysListText(list);
        EXPECT_EQ(press(h, "Return"), "none") << "the key that closes the list does nothing else";
        EXPECT_EQ(h.find("keysOverlay"), nullptr);
        EXPECT_EQ(press(h, "C"), "resume");
    }
}

}  // namespace
}  // namespace terco
