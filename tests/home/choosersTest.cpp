// The language and mystery choosers of the home screen: sliding, the input
// gate, picking, and what the home screen does with a pick.
#include <gtest/gtest.h>

#include "homeHarness.hpp"

namespace terco {
namespace {

using testing::firstText;
using testing::HomeHarness;
using testing::shown;

// Taps the booted home screen, lets simulated time run, then checks the strips' offsets, marks and
// caption against the shared state and the settings file. The fixture hands these settings to the
// harness, which writes them before the app is made, and SetUp then boots to the home screen. The
// expected values follow from that start: language 1 from the settings, and set 4, "Luminosos",
// because the clock starts on a Thursday and no set is given. A strip must be opened by its tab
// and given time to slide before its choices are tapped.
constexpr const char* kSeen = R"({"VERSION": 135, "IDIOMA": 1})";

// The tab picture (the mystery chooser's grip shares its id but is a rect).
engine::DisplayObject* tabOf(const chooserStrip& chooser) {
    for (const auto& child : chooser.strip()->children())
        if (child->id == "tools" && child->kind() == engine::Kind::image) return child.get();
    return nullptr;
}

// Gives null for a strip without a grip. Callers dereference the result unchecked, so pass it only
// the mystery chooser.
engine::DisplayObject* gripOf(const chooserStrip& chooser) {
    for (const auto& child : chooser.strip()->children())
        if (child->id == "tools" && child->kind() == engine::Kind::rect) return child.get();
    return nullptr;
}

// The id is "lang" or "misterio" followed by the number that marked() reports once it is picked,
// so "misterio2" gives 2. Callers dereference the result unchecked.
engine::DisplayObject* choiceOf(const chooserStrip& chooser, const std::string& id) {
    return chooser.strip()->find(id);
}

class Choosers : public ::testing::Test {
protected:
    explicit Choosers(const std::string& settings = kSeen) : h({}, settings) {}

    // boot() asserts that mainScene is current. GoogleTest skips the test body after a fatal
    // failure in SetUp, so the tests may use home() without a check.
    void SetUp() override { h.boot(); }
    const chooserStrip& languages() { return h.home().languageChooser().strip(); }
    const chooserStrip& mysteries() { return h.home().mysteryChooser().strip(); }
    // The tab toggles, so the strip must be closed on entry; called on an open one, this would
    // slide it shut and fail the assertion. That failure leaves only this helper, and the calling
    // test goes on.
    void openStrip(const chooserStrip& chooser) {
        h.tapOn(*tabOf(chooser));
        h.runtime().advance(600);
        ASSERT_DOUBLE_EQ(chooser.strip()->x, chooserStrip::openOffset);
    }
    std::string caption() { return mysteries().caption()->text(); }

    HomeHarness h;
};

TEST_F(Choosers, TheTabSlidesTheStripOpenAndClosedWithTheDefaultTransition) {
    for (const chooserStrip* chooser : {&languages(), &mysteries()}) {
        EXPECT_DOUBLE_EQ(chooser->strip()->x, chooserStrip::closedOffset) << "built closed";
        h.tapOn(*tabOf(*chooser));
        EXPECT_TRUE(chooser->isOpen());
        // 250 ms falls inside the slide, so the strip must be strictly between its two offsets;
        // the next 300 ms bring it to rest. isOpen() has already changed at the tap, before any
        // movement.
        h.runtime().advance(250);
        EXPECT_GT(chooser->strip()->x, 0);
        EXPECT_LT(chooser->strip()->x, chooserStrip::closedOffset);
        h.runtime().advance(300);
        EXPECT_DOUBLE_EQ(chooser->strip()->x, chooserStrip::openOffset);

        h.tapOn(*tabOf(*chooser));
        EXPECT_FALSE(chooser->isOpen());
        h.runtime().advance(550);
        EXPECT_DOUBLE_EQ(chooser->strip()->x, chooserStrip::closedOffset);
    }
    // The mystery chooser's grip works as its tab.
    h.tapOn(*gripOf(mysteries()));
    EXPECT_TRUE(mysteries().isOpen());
}

TEST_F(Choosers, TheLanguageChooserComesToTheFrontWhenItOpensUnderTheClosedMysteryTab) {
    // The view's child order is its drawing order, so a higher index lies in front. The mystery
    // strip starts above the language strip, and opening it leaves its index alone.
    const std::size_t languageAt = h.view().indexOf(languages().view());
    const std::size_t mysteryAt = h.view().indexOf(mysteries().view());
    ASSERT_LT(languageAt, mysteryAt);
    openStrip(mysteries());
    EXPECT_EQ(h.view().indexOf(mysteries().view()), mysteryAt);
    openStrip(languages());
    EXPECT_EQ(h.view().children().back().get(), languages().view()) << "over the open mystery strip";
    h.tapOn(*tabOf(languages()));
    h.tapOn(*tabOf(mysteries()));
    h.runtime().advance(600);
    ASSERT_FALSE(mysteries().isOpen());
    // With the mystery strip closed, the language strip stops one place short of the front. With
    // it open, as earlier in this test, it goes to the very front.
    openStrip(languages());
    const auto& children = h.view().children();
    EXPECT_EQ(children[children.size() - 2].get(), languages().view());
    EXPECT_EQ(children.back().get(), mysteries().view()) << "the closed mystery tab stays on top";
}

// Open, the language chooser's lower flags lie over the closed mystery
// chooser's tab; a touch on the tab opens the mysteries, never changes the
// language, and the flag answers on the rest of it.
TEST_F(Choosers, TheMysteryTabAnswersOverTheFlagUnderIt) {
    openStrip(languages());
    const engine::DisplayObject& english = *choiceOf(languages(), "lang3");
    const engine::Point flag = HomeHarness::centreOf(english);
    const engine::Point tab = HomeHarness::centreOf(*tabOf(mysteries()));
    ASSERT_LT(std::abs(flag.y - tab.y), 60) << "they overlap";
    h.runtime().tap(tab.x, tab.y);
    h.runtime().advance(600);
    EXPECT_TRUE(mysteries().isOpen());
    EXPECT_EQ(languages().marked(), 1);
    EXPECT_EQ(h.state().idioma.getIdioma(), 1);
}

// Open, the language strip covers the mystery strip's first icons: a touch
// on its base between two flags reaches nothing behind it.
TEST_F(Choosers, TheFrontStripsBaseHidesTheIconsBehindIt) {
    openStrip(mysteries());
    openStrip(languages());
    const engine::DisplayObject& spanish = *choiceOf(languages(), "lang2");
    const engine::DisplayObject& english = *choiceOf(languages(), "lang3");
    // The middle of the gap is the mean of the upper flag's bottom edge and the lower flag's top
    // edge. With centres at 300 and 420 and heights of 100, the edges are 350 and 370 and the
    // gap's middle is 360.
    const double gapY = (HomeHarness::centreOf(spanish).y + spanish.height() / 2 +
                         HomeHarness::centreOf(english).y - english.height() / 2) / 2;
    const engine::DisplayObject& joyful = *choiceOf(mysteries(), "misterio1");
    const engine::Point behind = HomeHarness::centreOf(joyful);
    // Without this overlap the tap would miss the icon anyway, and the unchanged mark would prove
    // nothing.
    ASSERT_LT(std::abs(behind.y - gapY), joyful.height() / 2) << "the icon lies under the gap";
    h.runtime().tap(behind.x, gapY);
    EXPECT_EQ(mysteries().marked(), 4);
    EXPECT_EQ(languages().marked(), 1);
    EXPECT_EQ(caption(), "Luminosos");
    h.tapOn(*tabOf(languages()));
    h.runtime().advance(600);
    h.tapOn(*choiceOf(mysteries(), "misterio2"));
    EXPECT_EQ(mysteries().marked(), 2) << "uncovered once the language strip has closed";
    // Closed in front, the language strip's edge lies over the closed
    // mystery strip's tab, which still answers.
    h.tapOn(*tabOf(mysteries()));
    h.runtime().advance(600);
    ASSERT_FALSE(mysteries().isOpen());
    h.tapOn(*tabOf(mysteries()));
    EXPECT_TRUE(mysteries().isOpen());
}

TEST_F(Choosers, WithTheGateClosedNothingSlidesAndNothingIsPicked) {
    openStrip(mysteries());
    openStrip(languages());
    // The hold stays in scope to the end of the test, so all the taps below meet a closed gate.
    ModalGate::Hold otherPanel = h.state().enableScreen.close();
    h.tapOn(*choiceOf(languages(), "lang2"));
    h.tapOn(*choiceOf(mysteries(), "misterio3"));
    h.tapOn(*tabOf(languages()));
    h.tapOn(*tabOf(mysteries()));
    h.runtime().advance(600);
    EXPECT_TRUE(languages().isOpen());
    EXPECT_TRUE(mysteries().isOpen());
    EXPECT_DOUBLE_EQ(languages().strip()->x, 0);
    EXPECT_EQ(languages().marked(), 1);
    EXPECT_EQ(mysteries().marked(), 4) << "the Thursday's set";
    EXPECT_EQ(h.state().idioma.getIdioma(), 1);
    EXPECT_EQ(h.state().TercoSettings.intOr(settingsKeys::MISTERIO, 0), 4);
    // Compares the raw text, so a rewritten file would have to match the starting settings byte
    // for byte to pass.
    EXPECT_EQ(h.docs.read("TercoSettings.json"), kSeen) << "nothing saved";
}

TEST_F(Choosers, EveryTouchOnTheirPartsIsConsumedInEveryPhase) {
    // Counts the touches that get past the strips' parts to the stage's own listener.
    int reachedTheStage = 0;
    h.runtime().stage().addStageTouchListener(
        [&reachedTheStage](engine::TouchEvent&) {
            ++reachedTheStage;
            return true;
        },
        this);
    openStrip(mysteries());
    openStrip(languages());
    // True leaves the gate open through an empty hold; false closes it for the second pass.
    for (bool gate : {true, false}) {
        ModalGate::Hold otherPanel = gate ? ModalGate::Hold() : h.state().enableScreen.close();
        std::vector<engine::DisplayObject*> parts{choiceOf(languages(), "lang1"), choiceOf(mysteries(), "misterio4"),
                                                  gripOf(mysteries()), choiceOf(mysteries(), "misterio2")};
        // With the gate open the tab would slide the strip away under the
        // next touches.
        if (!gate) parts.push_back(tabOf(languages()));
        for (engine::DisplayObject* part : parts) {
            const engine::Point p = HomeHarness::centreOf(*part);
            h.runtime().touch(engine::TouchPhase::began, p.x, p.y);
            h.runtime().touch(engine::TouchPhase::moved, p.x + 3, p.y);
            h.runtime().touch(engine::TouchPhase::ended, p.x + 3, p.y);
            h.runtime().frame();
        }
    }
    EXPECT_EQ(reachedTheStage, 0);
    // The listener refers to a local counter, while the runtime belongs to the fixture and
    // outlives this body, so it must be removed here.
    h.runtime().stage().removeListenersOwnedBy(this);
}

TEST_F(Choosers, PickingSpanishRelabelsTheScreenAndSavesTheLanguageWithThePlaceKept) {
    // Changes the place in memory only; it reaches the file when the pick saves.
    h.state().TercoSettings.set(settingsKeys::INDEX, 30);
    openStrip(languages());
    h.tapOn(*choiceOf(languages(), "lang2"));
    EXPECT_EQ(languages().marked(), 2);
    EXPECT_DOUBLE_EQ(languages().check()->y, choiceOf(languages(), "lang2")->y);
    EXPECT_EQ(firstText(h.find("novo"))->text(), "Nuevo");
    EXPECT_EQ(caption(), "Luminosos");
    EXPECT_FALSE(shown(h.find("liturgia")));
    const auto saved = h.savedFile();
    EXPECT_EQ(saved["IDIOMA"], 2);
    EXPECT_EQ(saved["INDEX"], 30) << "the place is kept";
    EXPECT_TRUE(languages().isOpen()) << "only the tab closes it";
}

TEST_F(Choosers, TheFlagOfTheLanguageInUseChangesNothingButSaves) {
    h.state().TercoSettings.set(settingsKeys::INDEX, 30);
    openStrip(languages());
    // Shows that neither setting the index nor opening the strip has saved, so the 30 found in the
    // file below must come from the tap on the flag.
    ASSERT_EQ(h.docs.read("TercoSettings.json"), kSeen);
    h.tapOn(*choiceOf(languages(), "lang1"));
    EXPECT_EQ(h.state().TercoSettings.intOr(settingsKeys::INDEX, -1), 30);
    EXPECT_EQ(firstText(h.find("novo"))->text(), "Iniciar");
    EXPECT_TRUE(shown(h.find("liturgia")));
    EXPECT_EQ(h.savedFile()["INDEX"], 30) << "saved all the same";
}

TEST_F(Choosers, AMysteryPickNamesTheSetIsRememberedAndTheNextChapletPraysIt) {
    openStrip(mysteries());
    h.tapOn(*choiceOf(mysteries(), "misterio2"));
    EXPECT_EQ(caption(), "Dolorosos");
    EXPECT_EQ(mysteries().marked(), 2);
    EXPECT_DOUBLE_EQ(mysteries().check()->y, choiceOf(mysteries(), "misterio2")->y);
    EXPECT_EQ(h.state().TercoSettings.intOr(settingsKeys::MISTERIO, 0), 2);
    EXPECT_EQ(h.savedFile()["MISTERIO_ESCOLHIDO"], 2) << "remembered for the rest of the day";

    // Changing the language must keep the picked set: set 2 goes from "Dolorosos" to "Sorrowful"
    // instead of falling back to the day's set 4.
    h.home().onLang(3);
    EXPECT_EQ(caption(), "Sorrowful");
    h.press(540, 360);  // Start
    h.throughLoading();
    // Guards the visits[0] reads below. The probe scene records the visit as it is created, so
    // memory and file are seen as the prayer scene would find them.
    ASSERT_EQ(h.visits.size(), 1u);
    EXPECT_EQ(h.visits[0].misterio, 2);
    EXPECT_EQ(nlohmann::json::parse(h.visits[0].savedFile)["MISTERIO"], 2) << "the start's save took it along";
}

TEST_F(Choosers, ValuesOutsideTheTableChangeNothing) {
    // Both choosers number their entries from 1 to 4, so 0 and 5 are the nearest values outside.
    // The setters are called directly because no flag or icon carries such a number.
    for (int n : {0, 5, -1}) {
        h.home().languageChooser().setLanguage(n);
        h.home().mysteryChooser().setMisterio(n);
    }
    EXPECT_EQ(languages().marked(), 1);
    EXPECT_EQ(mysteries().marked(), 4);
    EXPECT_EQ(caption(), "Luminosos");
    EXPECT_EQ(h.state().TercoSettings.intOr(settingsKeys::MISTERIO, 0), 4);
    EXPECT_EQ(h.state().idioma.getIdioma(), 1);
}

TEST_F(Choosers, CloseIsTheTabsClosingForOtherCallers) {
    openStrip(languages());
    h.home().languageChooser().close();
    h.home().mysteryChooser().close();  // closed already: nothing
    h.runtime().advance(600);
    EXPECT_DOUBLE_EQ(languages().strip()->x, chooserStrip::closedOffset);
    EXPECT_DOUBLE_EQ(mysteries().strip()->x, chooserStrip::closedOffset);
    // A tap that opens the strip again shows that close() also reset the open state; had only the
    // strip moved, this tap would count as a closing one.
    h.tapOn(*tabOf(languages()));
    EXPECT_TRUE(languages().isOpen());
}

}  // namespace
}  // namespace terco
