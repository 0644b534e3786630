// The chaplet-kind button and the chaplet chooser it opens on the home
// screen, and the screen's answer to a choice.
#include <gtest/gtest.h>

#include "homeHarness.hpp"

namespace terco {
namespace {

using testing::HomeHarness;
using testing::imagePath;

constexpr double openingMs = 1600, closingMs = 1100;  // fade and unroll; roll-up

// Each test boots a home screen from its own settings text and works it through taps. The harness
// does not exist until boot() is called, so that has to come before the other helpers.
class ChapletChooser : public ::testing::Test {
protected:
    void boot(const std::string& settings) {
        h = std::make_unique<HomeHarness>(testing::TestAppOptions{}, settings);
        h->boot();
    }
    // Looked up by id on each call, so no pointer is kept between steps. The object must exist and
    // be a sprite, since the cast does not check it.
    engine::SpriteObject& button() { return *static_cast<engine::SpriteObject*>(h->find("tercos")); }
    // The centre is found in the object's own coordinates and converted to content coordinates.
    // The tap then goes through the runtime like a real touch, so the gate and whatever lies on
    // top can stop it.
    void tapAtCentreOf(const engine::DisplayObject& object) {
        const engine::Rect box = object.localBounds();
        const engine::Point at = object.localToContent({box.x + box.w / 2, box.y + box.h / 2});
        h->runtime().tap(at.x, at.y);
    }
    // Waits out the opening before returning, so the rows are ready to be tapped.
    pergaminhoTercos& open() {
        tapAtCentreOf(button());
        h->runtime().advance(openingMs);
        pergaminhoTercos* chooser = h->home().chapletChooser();
        EXPECT_NE(chooser, nullptr);
        return *chooser;
    }
    // Kinds count from 1 and the rows from 0, so kind 3 is row 2.
    void choose(pergaminhoTercos& chooser, int kind) {
        tapAtCentreOf(*chooser.labels()[static_cast<std::size_t>(kind - 1)].labelItem->switchItem());
    }
    // The bottom roller is what closes the chooser. The wait lets the roll-up finish, after which
    // the parchment is gone from the screen.
    void close(pergaminhoTercos& chooser) {
        tapAtCentreOf(*chooser.panel().bottomRoller());
        h->runtime().advance(closingMs);
    }
    std::vector<bool> switches(const pergaminhoTercos& chooser) {
        std::vector<bool> on;
        for (const auto& entry : chooser.labels()) on.push_back(entry.labelItem->switchItem()->isOn());
        return on;
    }

    std::unique_ptr<HomeHarness> h;
};

TEST_F(ChapletChooser, OpensOnTheCurrentKindAndGatesTheScreen) {
    boot(R"({"VERSION": 135, "TIPO_TERCO": 2})");
    EXPECT_EQ(button().sequence(), "id2");
    EXPECT_EQ(h->home().chapletChooser(), nullptr);
    pergaminhoTercos& chooser = open();
    EXPECT_TRUE(chooser.isOpen());
    EXPECT_FALSE(h->state().enableScreen);
    EXPECT_EQ(h->find("pergaminhoTercos")->parent(), &h->view());
    // The last child is drawn last, so it covers the others.
    EXPECT_EQ(h->view().child(h->view().numChildren() - 1), h->find("pergaminhoTercos")) << "on top of the screen";

    ASSERT_EQ(chooser.labels().size(), 4u);
    const char* texts[] = {"Mariano", "Misericórdia", "Coroinha de N. Senhora", "Terço da Libertação"};
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const pergaminhoTercos::Entry& entry = chooser.labels()[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(entry.index, k);
        EXPECT_EQ(entry.text, texts[k - 1]);
        EXPECT_EQ(entry.description, "");
        // The icons run from 21 to 24, in step with the kinds.
        EXPECT_EQ(entry.idIcon, 20 + k);
        EXPECT_EQ(entry.checked, k == 2);
        EXPECT_TRUE(entry.labelItem->isRadio());
        // Each row in the items group (x = 100) at (10, 60 + 135 k).
        const engine::Group* row = entry.labelItem->switchItem()->parent();
        EXPECT_DOUBLE_EQ(row->x, 10);
        // With k from 1 to 4 the rows stand at 195, 330, 465 and 600.
        EXPECT_DOUBLE_EQ(row->y, 60 + 135 * k);
        EXPECT_DOUBLE_EQ(row->parent()->x, 100);
    }
    EXPECT_EQ(switches(chooser), (std::vector<bool>{false, true, false, false}));

    // While it is open nothing under it acts, not even the button that opened it.
    h->press(540, h->state().scr_crtl.top + 360);
    h->throughLoading();
    EXPECT_TRUE(h->visits.empty());
    close(chooser);
    EXPECT_FALSE(chooser.isOpen());
    EXPECT_EQ(h->find("pergaminhoTercos"), nullptr);
    EXPECT_TRUE(h->state().enableScreen);
}

TEST_F(ChapletChooser, TheClosedBottomRollerSitsFiftyLower) {
    boot(R"({"VERSION": 135})");
    // The clock is not moved after the tap, so the parchment is still rolled up when it is
    // measured. open() would wait until it had unrolled.
    tapAtCentreOf(button());
    const parchmentPanel& panel = h->home().chapletChooser()->panel();
    const double B = panel.paperHeight();
    const double T = h->runtime().assets().imageSize(pergaminhoTopoImage)->height;
    // The top edge of the paper is at -B / 2, as y is measured from its middle. Adding the height
    // T of the top picture and then 50 gives the roller's place while closed.
    EXPECT_DOUBLE_EQ(panel.bottomRoller()->y, -B / 2 + T + 50);
}

TEST_F(ChapletChooser, TouchingTheKindThatIsOnChangesNothing) {
    boot(R"({"VERSION": 135, "TIPO_TERCO": 2})");
    pergaminhoTercos& chooser = open();
    choose(chooser, 2);
    // The rows act as radio buttons: touching the one that is on must not switch it off, or no
    // kind would be chosen.
    EXPECT_EQ(switches(chooser), (std::vector<bool>{false, true, false, false}));
    EXPECT_TRUE(chooser.labels()[1].checked);
    close(chooser);
    EXPECT_EQ(button().sequence(), "id2");
    EXPECT_EQ(imagePath(h->find("terco")), "assets/terco_msr.png");
}

TEST_F(ChapletChooser, AChoiceChangesTheScreenAndTheRecordButNotTheFile) {
    const std::string settings = R"({"VERSION": 135, "TIPO_TERCO": 2})";
    boot(settings);
    const engine::DisplayObject* background = h->find("background");
    // Noted before the choice, because the background gets another picture and must keep the size
    // and place it had.
    const double width = background->width(), height = background->height(), x = background->x, y = background->y;
    pergaminhoTercos& chooser = open();
    choose(chooser, 3);
    // At once, with the chooser still open.
    EXPECT_EQ(switches(chooser), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(button().sequence(), "id3");
    EXPECT_EQ(imagePath(h->find("terco")), "assets/terco_cns.png");
    EXPECT_EQ(imagePath(background), "assets/background_cns.png");
    EXPECT_DOUBLE_EQ(background->width(), width);
    EXPECT_DOUBLE_EQ(background->height(), height);
    EXPECT_DOUBLE_EQ(background->x, x);
    EXPECT_DOUBLE_EQ(background->y, y);
    EXPECT_EQ(h->state().TercoSettings.intOr(settingsKeys::TIPO_TERCO, 0), 3);
    // The chooser is still open at this point, so saving does not wait for it to close or for the
    // prayer to start.
    EXPECT_EQ(h->savedFile()["TIPO_TERCO"], 3) << "saved at once, for the next start";

    // The last of several choices stands.
    choose(chooser, 4);
    choose(chooser, 1);
    EXPECT_EQ(switches(chooser), (std::vector<bool>{true, false, false, false}));
    // The entries' own checked marks must follow the switches, with just one of them set.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(chooser.labels()[static_cast<std::size_t>(k - 1)].checked, k == 1);
    EXPECT_EQ(imagePath(h->find("terco")), "assets/terco.png");
    // Kind 1 does not follow the naming of the others: its chaplet picture has no suffix while its
    // background has one.
    EXPECT_EQ(imagePath(background), "assets/background_nsa.png");
    close(chooser);
    EXPECT_EQ(h->savedFile()["TIPO_TERCO"], 1);

    // Start saves it and opens the kind chosen.
    h->press(540, h->state().scr_crtl.top + 360);
    h->throughLoading();
    ASSERT_EQ(h->visits.size(), 1u);
    EXPECT_EQ(h->visits[0].scene, "mainTerco");
    EXPECT_EQ(h->savedFile()["TIPO_TERCO"], 1);
}

// The saved place belongs to the kind it was prayed in: another kind offers
// no Continue and starts from its beginning, and the place waits for its own
// kind to be chosen again.
TEST_F(ChapletChooser, TheSavedPlaceStaysWithItsKind) {
    boot(R"({"VERSION": 135, "TIPO_TERCO": 1, "INDEX": 30})");
    pergaminhoTercos& chooser = open();
    choose(chooser, 4);
    EXPECT_FALSE(testing::shown(h->find("continue")));
    // The index read through the settings is that of the current kind: 0 for kind 4, although 30
    // is still kept for kind 1.
    EXPECT_EQ(h->state().TercoSettings.position().index(), 0);
    choose(chooser, 1);
    close(chooser);
    ASSERT_TRUE(testing::shown(h->find("continue")));
    EXPECT_EQ(h->state().TercoSettings.position().index(), 30);
    // Lower than the press used to start in the other tests. It leads to the prayer at index 30,
    // where a fresh start would be at 0.
    h->press(540, h->state().scr_crtl.top + 600);
    h->throughLoading();
    ASSERT_EQ(h->visits.size(), 1u);
    EXPECT_EQ(h->visits[0].scene, "mainTerco");
    EXPECT_EQ(h->visits[0].index, 30);
}

TEST_F(ChapletChooser, TheButtonDoesNothingWhileTheGateIsClosed) {
    boot(R"({"VERSION": 135})");
    // Holds the screen's gate closed as another open panel would, until release() is called.
    ModalGate::Hold otherPanel = h->state().enableScreen.close();
    tapAtCentreOf(button());
    // Waits the full opening time, so a chooser that was merely late would be noticed.
    h->runtime().advance(openingMs);
    EXPECT_EQ(h->home().chapletChooser(), nullptr);
    EXPECT_EQ(h->find("pergaminhoTercos"), nullptr);

    // Opened and closed, it opens again afresh on the kind now current.
    otherPanel.release();
    // Works only after the release above, as the tap on the button is ignored while the gate is
    // held.
    pergaminhoTercos& first = open();
    choose(first, 3);
    close(first);
    pergaminhoTercos& second = open();
    EXPECT_NE(&second, &first);
    // The new chooser shows the kind picked in the first one, so the choice outlives the chooser
    // it was made in.
    EXPECT_EQ(switches(second), (std::vector<bool>{false, false, true, false}));
}

}  // namespace
}  // namespace terco
