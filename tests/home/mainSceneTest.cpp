/*
 * Drives the home screen through real touches and checks what the user sees, what the settings
 * record holds and what reaches the settings file. A harness is built from start options and the
 * text of a saved file, then booted; the tests press fixed screen points and run the clock through
 * the loading. Visits to the prayer scene are recorded with the scene's name, the position, the
 * mystery set and the file as it stood at that moment, so a test can tell a change in memory from
 * a saved one. Where a test must override what start-up decides, it calls start, changes the
 * record and then runs on until the home scene.
 */
#include <gtest/gtest.h>

#include "home/homeNames.hpp"
#include "homeHarness.hpp"

namespace terco {
namespace {

using testing::firstText;
using testing::HomeHarness;
using testing::imagePath;
using testing::shown;

// Version 135 keeps the help overlay away and index 5 makes the Continue button appear. Tests that
// expect no save compare the file with this exact text, so even a rewrite with the same values
// would fail them.
constexpr const char* kProgress = R"({"INDEX": 5, "VERSION": 135, "MISTERIO": 3, "TIPO_TERCO": 1})";

// The help overlay's close button: its top-left corner at (-180, 200) from
// the overlay's origin (540, 910), 360 x 84.
constexpr double kHelpCloseX = 540, kHelpCloseY = 910 + 200 + 42;

// The harness gets no settings text here, which is what makes it a first run. Portuguese and
// Spanish share the start label "Iniciar", so the caption of the close button is what tells these
// two cases apart.
TEST(mainScene, FirstRunShowsTheHelpOverlayAndOnlyTheStartButtonInTheLocalesLanguage) {
    const struct {
        const char* locale;
        const char* startLabel;
        const char* closeCaption;
    } cases[] = {
        {"pt_BR", "Iniciar", "Fechar"},
        {"es_ES", "Iniciar", "Cerrar"},
        {"en_US", "Start", "Close"},
        {"it_IT", "Inizia", "Chiudi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        testing::TestAppOptions options;
        options.locale = c.locale;
        HomeHarness h(options);
        h.boot();
        // Booting must not write a file by itself; the later tests of what gets saved build on
        // that.
        ASSERT_FALSE(h.docs.exists("TercoSettings.json"));
        const auto* overlay = h.find("helpOverlay");
        ASSERT_TRUE(shown(overlay));
        EXPECT_DOUBLE_EQ(overlay->x, 540);
        EXPECT_DOUBLE_EQ(overlay->y, 910);
        // The overlay is the topmost object of the home screen.
        EXPECT_EQ(h.view().children().back().get(), overlay);
        ASSERT_NE(firstText(h.find("novo")), nullptr);
        EXPECT_EQ(firstText(h.find("novo"))->text(), c.startLabel);
        // Without saved progress the Continue button is not built at all, rather than built and
        // hidden, so the lookup gives null.
        EXPECT_EQ(h.find("continue"), nullptr);
        EXPECT_EQ(static_cast<const engine::TextObject*>(h.find("closeCaption"))->text(), c.closeCaption);
        // The overlay leaves the gate open: the screen under it keeps working.
        EXPECT_TRUE(h.state().enableScreen);
    }
}

// Two apps run one after the other over the same folder. The folder is declared outside the inner
// block so that it outlives the first app, and whatever that app might write while closing would
// still be found by the check after the block.
TEST(mainScene, DismissingTheHelpOverlaySetsTheVersionInMemoryOnly) {
    testing::TempFolder docs;
    {
        auto app = testing::makeApp(docs);
        app->start();
        app->runtime().advance(2200);
        // The scene pointer is used unchecked, so the 2200 ms before it must be enough to reach
        // the home scene.
        engine::Group* view = app->runtime().scenes().find("mainScene")->view;
        ASSERT_NE(view->find("helpOverlay"), nullptr);
        app->runtime().tap(kHelpCloseX, kHelpCloseY);
        EXPECT_EQ(view->find("helpOverlay"), nullptr);
        EXPECT_EQ(app->state().TercoSettings.intOr(settingsKeys::VERSION, 0), 135);
        EXPECT_TRUE(app->state().enableScreen);
        // Quitting at once with the close button (top-right corner at
        // (right, top + 245), 360 x 84).
        app->runtime().tap(1080 - 180, 245 + 42);
        EXPECT_TRUE(app->runtime().device().quitRequested());
    }
    // Neither dismissing the overlay, nor quitting, nor destroying the app has saved the version,
    // so the second app finds no record of it and shows the overlay again.
    EXPECT_FALSE(docs.exists("TercoSettings.json"));

    auto again = testing::makeApp(docs);
    again->start();
    again->runtime().advance(2200);
    EXPECT_NE(again->runtime().scenes().find("mainScene")->view->find("helpOverlay"), nullptr);
}

TEST(mainScene, TheHelpOverlayIsNotShownOnceItsVersionWasSeen) {
    // 135 is the same number that dismissing the overlay puts in the record.
    HomeHarness h({}, R"({"VERSION": 135})");
    h.boot();
    EXPECT_EQ(h.find("helpOverlay"), nullptr);
}

// The index is checked twice: right after the press, when it must already be 0 in memory, and in
// the file as it was when the prayer scene opened. Saving after the scene change would pass the
// first check and fail the second.
TEST(mainScene, StartGivesUpTheSavedProgressAndSavesBeforeThePrayerSceneOpens) {
    HomeHarness h({}, kProgress);
    h.boot();
    ASSERT_TRUE(shown(h.find("continue")));
    EXPECT_EQ(firstText(h.find("novo"))->text(), "Novo");
    EXPECT_EQ(firstText(h.find("continue"))->text(), "Continuar");

    h.press(540, 360);
    EXPECT_EQ(h.state().TercoSettings.intOr(settingsKeys::INDEX, -1), 0);
    h.throughLoading();
    ASSERT_EQ(h.visits.size(), 1u);
    EXPECT_EQ(h.visits[0].scene, "mainTerco");
    EXPECT_EQ(h.visits[0].index, 0);
    // With exceptions turned off, an empty or broken file gives a discarded value instead of a
    // throw, and the is_object check then reports it as an ordinary failure.
    const auto saved = nlohmann::json::parse(h.visits[0].savedFile, nullptr, false);
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["INDEX"], 0);
    // The saved progress had no such key, so this value was filled in by the app before it saved.
    EXPECT_EQ(saved["JACULATORIA"], false);
    EXPECT_EQ(h.runtime().scenes().currentName(), "mainTerco");
    EXPECT_EQ(h.runtime().scenes().find("mainScene"), nullptr) << "the home scene removes itself once hidden";
}

TEST(mainScene, ContinueOpensThePrayerSceneWhereItWasLeftAndSavesNothing) {
    HomeHarness h({}, kProgress);
    h.boot();
    // Changed in memory only, while the file still says 3. The visit must see 2 and the file must
    // keep its old text, which proves both that Continue uses the live record and that it does not
    // save.
    h.state().TercoSettings.set(settingsKeys::MISTERIO, 2);  // a pick on the mystery chooser
    h.press(540, 600);
    h.throughLoading();
    ASSERT_EQ(h.visits.size(), 1u);
    EXPECT_EQ(h.visits[0].scene, "mainTerco");
    EXPECT_EQ(h.visits[0].index, 5);
    EXPECT_EQ(h.visits[0].misterio, 2);
    EXPECT_EQ(h.docs.read("TercoSettings.json"), kProgress);
}

// The set goes back to 1 only when a full rosary (mode 4) is started anew. Starting at height 360
// in mode 4 turns 3 into 1; Continue at height 600 keeps 3, and so does Start in mode 1.
TEST(mainScene, ANewFullRosaryBeginsWithTheJoyfulSetAndContinueKeepsTheSet) {
    const struct {
        const char* name;
        int rosaryMode;
        double buttonY;
        int misterioAfter;
    } cases[] = {
        {"full rosary, start", 4, 360, 1},
        {"full rosary, continue", 4, 600, 3},
        {"single set, start", 1, 360, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string settings = std::string(R"({"INDEX": 5, "VERSION": 135, "TIPO_ROSARIO": )") +
                                     std::to_string(c.rosaryMode) + R"(, "MISTERIO": 3})";
        HomeHarness h({}, settings);
        h.app->start();
        // Single-set mode takes the day's set at start-up; the chooser's pick
        // stands in for it here.
        h.state().TercoSettings.set(settingsKeys::MISTERIO, 3);
        // Start-up is split in two so that the set is replaced after the app has chosen its own
        // and before the home scene reads it.
        h.untilHome();
        h.press(540, c.buttonY);
        h.throughLoading();
        ASSERT_EQ(h.visits.size(), 1u);
        EXPECT_EQ(h.visits[0].misterio, c.misterioAfter);
    }
}

TEST(mainScene, WithTheGateClosedStartAndContinueDoNothing) {
    HomeHarness h({}, kProgress);
    h.boot();
    // Stands for some other open panel: the gate stays closed until this hold is released further
    // down.
    ModalGate::Hold otherPanel = h.state().enableScreen.close();
    for (double y : {360.0, 600.0}) {
        h.runtime().tap(540, y);
        // The loading time is run even though no scene change is expected; otherwise one that had
        // wrongly begun would go unnoticed.
        h.throughLoading();
    }
    EXPECT_TRUE(h.visits.empty());
    EXPECT_EQ(h.runtime().scenes().currentName(), "mainScene");
    EXPECT_EQ(h.state().TercoSettings.intOr(settingsKeys::INDEX, -1), 5);
    EXPECT_EQ(h.docs.read("TercoSettings.json"), kProgress);

    // Opened again, the same buttons work.
    otherPanel.release();
    h.press(540, 600);
    h.throughLoading();
    // Exactly one visit: the touches made while the gate was closed were dropped, not kept for
    // later.
    EXPECT_EQ(h.visits.size(), 1u);
}

// The last two cases hold the fallbacks for an unknown kind, and these differ: chaplet picture,
// sequence and scene fall back to those of kind 1, but the background falls back to that of kind
// 2.
TEST(mainScene, TheChapletKindPicksThePicturesAndThePrayerScene) {
    const struct {
        int kind;
        const char* background;
        const char* chaplet;
        const char* sequence;
        const char* scene;
    } cases[] = {
        {1, "assets/background_nsa.png", "assets/terco.png", "id1", "mainTerco"},
        {2, "assets/background_msr.png", "assets/terco_msr.png", "id2", "mainTercoMsr"},
        {3, "assets/background_cns.png", "assets/terco_cns.png", "id3", "mainTercoCns"},
        {4, "assets/background_lib.png", "assets/terco_lib.png", "id4", "mainTercoLib"},
        {7, "assets/background_msr.png", "assets/terco.png", "id1", "mainTerco"},
        {0, "assets/background_msr.png", "assets/terco.png", "id1", "mainTerco"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        HomeHarness h({}, R"({"VERSION": 135})");
        h.app->start();
        // Start-up repairs a saved kind outside 1..4; one in memory reaches
        // the home screen as it is.
        h.state().TercoSettings.set(settingsKeys::TIPO_TERCO, c.kind);
        h.untilHome();
        EXPECT_EQ(imagePath(h.find("background")), c.background);
        EXPECT_EQ(imagePath(h.find("terco")), c.chaplet);
        EXPECT_EQ(static_cast<const engine::SpriteObject*>(h.find("tercos"))->sequence(), c.sequence);
        h.press(540, 360);
        h.throughLoading();
        ASSERT_EQ(h.visits.size(), 1u);
        EXPECT_EQ(h.visits[0].scene, c.scene);
    }
}

TEST(mainScene, TheMusicStartsOnceAndPlaysOnThroughThePrayerScene) {
    HomeHarness h({}, kProgress);
    h.boot();
    // Events are counted from the start of the app, so the single play found here is the one that
    // the count at the end compares with.
    auto plays = h.audio().eventsOf(engine::AudioEvent::Kind::play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].channel, 1);
    EXPECT_EQ(plays[0].loops, -1);
    EXPECT_EQ(plays[0].fadeInMs, 2000);
    EXPECT_EQ(plays[0].path, "assets/audio/fundo_musical_1.mp3");
    EXPECT_DOUBLE_EQ(h.audio().volume(1), 0.1);
    EXPECT_EQ(h.state().music.backgroundMusicChannel(), 1);

    h.press(540, 600);
    h.throughLoading();
    // The home scene is removed on leaving and built again on return. Were the music started by
    // each build, two round trips would leave three plays instead of one.
    h.backHome();
    h.press(540, 600);
    h.throughLoading();
    h.backHome();
    EXPECT_EQ(h.visits.size(), 2u);
    EXPECT_EQ(h.audio().eventsOf(engine::AudioEvent::Kind::play).size(), 1u);
    EXPECT_TRUE(h.audio().eventsOf(engine::AudioEvent::Kind::stop).empty());
    EXPECT_TRUE(h.audio().isPlaying(1));
}

TEST(mainScene, WithTheMusicOffNothingPlaysAndTheAngelsStandStill) {
    HomeHarness h({}, R"({"VERSION": 135, "MUSICA": false})");
    h.boot();
    EXPECT_TRUE(h.audio().eventsOf(engine::AudioEvent::Kind::play).empty());
    EXPECT_EQ(h.state().music.backgroundMusicChannel(), 0);
    EXPECT_FALSE(h.home().violinAngel().isMoving());
    EXPECT_FALSE(h.home().harpAngel().isMoving());
    // Time must pass before the heights mean anything; 260 and 990 are where the angels rest.
    h.runtime().advance(3000);
    EXPECT_DOUBLE_EQ(h.find("anjoViolino")->y, 260);
    EXPECT_DOUBLE_EQ(h.find("anjoHarpa")->y, 990);
}

TEST(mainScene, WithTheMusicOnTheAngelsMove) {
    HomeHarness h({}, R"({"VERSION": 135})");
    h.boot();
    EXPECT_TRUE(h.home().violinAngel().isMoving());
    EXPECT_TRUE(h.home().harpAngel().isMoving());
    // Read from the screen and not taken as 260 and 990, because the angels are already moving by
    // now.
    const double violinY = h.find("anjoViolino")->y, harpY = h.find("anjoHarpa")->y;
    h.runtime().advance(1000);
    // Both sink first: by 2 sin and 2 cos of a phase that starts at 0.
    EXPECT_GT(h.find("anjoViolino")->y, violinY);
    EXPECT_GT(h.find("anjoHarpa")->y, harpY);
}

TEST(mainScene, TheBackKeyQuitsOnAndroidOnly) {
    const struct {
        const char* platform;
        bool quits;
    } cases[] = {{"android", true}, {"linux", false}, {"ios", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        testing::TestAppOptions options;
        options.platform = c.platform;
        HomeHarness h(options, R"({"VERSION": 135})");
        h.boot();
        // The menu key goes first, while no quit has been requested, so that a quit caused by it
        // cannot be mistaken for one caused by the back key.
        h.runtime().key("menu");
        EXPECT_FALSE(h.runtime().device().quitRequested());
        h.runtime().key("back");
        EXPECT_EQ(h.runtime().device().quitRequested(), c.quits);
    }
}

TEST(mainScene, LeavingForThePrayerSceneUndoesWhatTheHomeSceneSetUp) {
    testing::TestAppOptions options;
    // Android is needed for the back key check below: on the other platforms tested that key does
    // not quit even on the home screen.
    options.platform = "android";
    HomeHarness h(options, kProgress);
    h.boot();
    EXPECT_FALSE(h.runtime().device().idleTimerEnabled());
    EXPECT_EQ(h.state().parentGroup, &h.view());
    // Number of frame listeners while the home scene stands; the check after leaving expects three
    // fewer.
    const std::size_t framesWithHome = h.runtime().frames().count();

    h.press(540, 600);
    h.throughLoading();
    ASSERT_EQ(h.runtime().scenes().currentName(), "mainTerco");
    EXPECT_TRUE(h.runtime().device().idleTimerEnabled());
    // Both angels stopped, and the liturgy panel's row (a scroll view) went with the scene.
    EXPECT_EQ(h.runtime().frames().count(), framesWithHome - 3);
    EXPECT_EQ(h.state().parentGroup, nullptr);
    h.runtime().key("back");
    EXPECT_FALSE(h.runtime().device().quitRequested()) << "the home key handler is gone";

    // Coming back must set everything up again, not merely show the old scene: the idle timer is
    // off and the angels move once more.
    h.backHome();
    EXPECT_FALSE(h.runtime().device().idleTimerEnabled());
    EXPECT_TRUE(h.home().violinAngel().isMoving());
}

TEST(mainScene, BothCloseButtonsWorkWithTheGateClosed) {
    // No settings are given, so the help overlay is up and both close buttons are on screen.
    HomeHarness h;
    h.boot();
    ModalGate::Hold otherPanel = h.state().enableScreen.close();
    h.runtime().tap(kHelpCloseX, kHelpCloseY);
    EXPECT_EQ(h.find("helpOverlay"), nullptr);
    EXPECT_EQ(h.state().TercoSettings.intOr(settingsKeys::VERSION, 0), 135);

    // A press leaves the finger down, so the first check sees the button touched but not yet
    // released. The touch is then ended at the same point and one frame is run before the quit is
    // read.
    h.press(1080 - 180, 245 + 42);
    EXPECT_FALSE(h.runtime().device().quitRequested()) << "it acts when the touch ends";
    h.runtime().touch(engine::TouchPhase::ended, 1080 - 180, 245 + 42);
    h.runtime().frame();
    EXPECT_TRUE(h.runtime().device().quitRequested());
}

TEST(mainScene, AMissingOrUnknownMysterySetBecomesTheJoyfulSet) {
    for (int misterio : {0, 5, -1}) {
        SCOPED_TRACE(misterio);
        HomeHarness h({}, R"({"VERSION": 135, "TIPO_ROSARIO": 4})");
        h.app->start();
        // 0 stands for a missing key, so it is erased rather than stored as 0; 5 and -1 are stored
        // as they are.
        if (misterio == 0) {
            h.state().TercoSettings.erase(settingsKeys::MISTERIO);
        } else {
            h.state().TercoSettings.set(settingsKeys::MISTERIO, misterio);
        }
        h.untilHome();
        // The default of 0 makes a key that is still missing fail the check instead of passing for
        // set 1.
        EXPECT_EQ(h.state().TercoSettings.intOr(settingsKeys::MISTERIO, 0), 1);
        const auto* strip = dynamic_cast<const engine::Group*>(h.find("toolsMisterios"));
        ASSERT_NE(strip, nullptr);
        std::string caption;
        for (const auto& child : static_cast<const engine::Group*>(strip->child(0))->children())
            if (child->kind() == engine::Kind::text)
                caption = static_cast<const engine::TextObject*>(child.get())->text();
        EXPECT_EQ(caption, "Gozosos");
    }
}

}  // namespace
}  // namespace terco
