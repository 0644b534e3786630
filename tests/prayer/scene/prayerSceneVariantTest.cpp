// The scenes of the Divine Mercy, the Little Crown and the rosary of
// Liberation: the rosary's controller given another kind's record.
#include "engine/display/image.hpp"
#include "prayer/chapletScene.hpp"
#include "prayer/controleVersiculo.hpp"
#include "prayerSceneFixture.hpp"

namespace terco::testing {
namespace {

// What one kind's scene must show. The three counts are separate expectations: chainObjects is the
// size of the whole chain, far above the beads, 305 against 59 for the rosary.
struct KindCase {
    const char* name;
    int tipoTerco;
    const char* scene;
    const char* background;
    const char* crucifix;
    std::size_t steps, beads, chainObjects;
    const char* toy;
};

class PrayerSceneKinds : public PrayerSceneTest, public ::testing::WithParamInterface<KindCase> {
protected:
    // Overwrites TIPO_TERCO and keeps the caller's other settings. The kind and the scene name
    // come from the same case, so they cannot disagree, and both are set before open.
    void openKind(nlohmann::json settings = freshSettings()) {
        settings["TIPO_TERCO"] = GetParam().tipoTerco;
        sceneName = GetParam().scene;
        open(settings);
    }
    engine::DisplayObject* find(const std::string& id) { return scene().view->find(id); }
};

TEST_P(PrayerSceneKinds, BuildsTheKindsPicturesChainAndList) {
    const KindCase& c = GetParam();
    openKind();
    EXPECT_EQ(scene().kind().tipoTerco, c.tipoTerco);
    // Found by its place, not by an id: the background must stay the view's first child. Anything
    // put in before it, or a child that is no image, fails here.
    const auto* background = dynamic_cast<const engine::ImageObject*>(scene().view->child(0));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->path, c.background);
    EXPECT_EQ(controller().crucifixAnimation().crucifix()->path, c.crucifix);
    EXPECT_EQ(static_cast<std::size_t>(steps().size()), c.steps);
    EXPECT_EQ(controller().chain().beadCount(), c.beads);
    EXPECT_EQ(controller().chain().chain().size(), c.chainObjects);
    for (engine::DisplayObject* toy : controller().chain().roses())
        EXPECT_EQ(dynamic_cast<const engine::ImageObject*>(toy)->path, c.toy);

    // The mysteries belong to the rosary alone.
    const bool isRosary = c.tipoTerco == 1;
    // Checked both ways: the rosary must have these objects and the other three kinds must lack
    // them, so leaving one out and adding one too many both fail.
    EXPECT_EQ(controller().mysteryDisplay() != nullptr, isRosary);
    for (const char* id : {"mysteryDisplay", "sidePicture", "setBead1", "setBead4"})
        EXPECT_EQ(find(id) != nullptr, isRosary) << id;
    // The verse panels are there, rolled up.
    for (int which : {1, 2}) {
        ASSERT_NE(controller().versePanel(which), nullptr);
        EXPECT_FALSE(controller().versePanel(which)->expand());
    }
}

// Runs for the rosary too. After four steps each panel is tapped at its own position, and the wait
// then goes 500 ms past the parchment's delay, so that an opening which starts late would still be
// seen.
TEST_P(PrayerSceneKinds, ThePanelsStayRolledUpAndUntouchable) {
    openKind();
    waitSpin();
    for (int i = 0; i < 4; ++i) controller().advance();
    advance(1000);
    for (int which : {1, 2}) {
        controleVersiculo* panel = controller().versePanel(which);
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->expand());
        runtime().tap(panel->root()->x, panel->root()->y);
    }
    advance(prayerController::parchmentDelayMs + 500);
    EXPECT_FALSE(controller().parchmentOpen());
    EXPECT_TRUE(state().enableScreen);
}

// Adds nothing to its base. It is a suite of its own so that its tests run for the three variants
// only; a test on the base would run for the rosary as well.
class PrayerSceneVariants : public PrayerSceneKinds {};

// Whatever tpRosario says, a variant prays its one list to its end: no set
// changes, nothing rebuilt, MISTERIO as it was.
TEST_P(PrayerSceneVariants, FullRosaryModePraysTheOneListToItsEnd) {
    nlohmann::json settings = freshSettings();
    settings["TIPO_ROSARIO"] = 4;
    settings["MISTERIO"] = 2;
    settings["NARRADOR"] = false;
    openKind(settings);
    waitSpin();
    // Taken once before the walk, so that a list rebuilt with another length is noticed at the
    // step where it happens.
    const int length = steps().size();
    // Stops on the last step, where the chaplet is not yet ended; it takes one more advance to end
    // it. With the 64 steps of the Divine Mercy, 63 advances reach step 64 and the 64th ends the
    // prayer.
    for (int step = 1; step < length; ++step) {
        controller().advance();
        ASSERT_EQ(steps().getIndexAtual(), step + 1);
        ASSERT_EQ(steps().size(), length) << "the list was rebuilt at step " << step + 1;
    }
    EXPECT_FALSE(controller().isEnded());
    controller().advance();
    EXPECT_TRUE(controller().isEnded());
    EXPECT_EQ(savedIndex(), 0);
    EXPECT_EQ(saved()["MISTERIO"], 2);
}

const KindCase rosaryCase{"rosary", 1, "mainTerco", "assets/background_nsa.png", "assets/crucifixo.png", 84, 59,
                          305, "assets/botton_rose.png"};
const KindCase variantCases[] = {
    KindCase{"mercy", 2, "mainTercoMsr", "assets/background_msr.png", "assets/crucifixo_msr.png", 64, 59, 305,
             "assets/botton_rose.png"},
    KindCase{"crown", 3, "mainTercoCns", "assets/background_cns.png", "assets/crucifixo_cns.png", 64, 15, 115,
             "assets/botton_coroa.png"},
    KindCase{"liberation", 4, "mainTercoLib", "assets/background_lib.png", "assets/crucifixo_lib.png", 209, 54,
             291, "assets/botton_rose.png"}};
// Shared by the three suites below. The names become part of the test names, so they must be
// unique within a suite and hold only letters, digits and underscores.
auto caseName = [](const auto& info) { return std::string(info.param.name); };

// The base suite is instantiated twice, which needs two different prefixes: once for the rosary
// and once for the variants, four cases together.
INSTANTIATE_TEST_SUITE_P(Rosary, PrayerSceneKinds, ::testing::Values(rosaryCase), caseName);
INSTANTIATE_TEST_SUITE_P(Variants, PrayerSceneKinds, ::testing::ValuesIn(variantCases), caseName);
INSTANTIATE_TEST_SUITE_P(Variants, PrayerSceneVariants, ::testing::ValuesIn(variantCases), caseName);

// Walks the app's own list of kinds, so a kind added there without a registered scene fails with
// no change to this test.
TEST(PrayerScenes, EveryKindsSceneIsInTheApp) {
    TempFolder docs;
    auto app = makeApp(docs);
    for (const ChapletKind* kind : chapletKinds::all)
        EXPECT_TRUE(app->runtime().scenes().isRegistered(kind->sceneName)) << kind->sceneName;
}

// Bead steps whose bead the chain may lack. The chain is left to fall asleep
// first, so that only a kick can wake it.
struct LightingCase {
    const char* what;
    int tipoTerco;
    const char* scene;
    // The scene opens on the step after the saved index and the tap goes on one more: 201 opens
    // step 202, and the tap reaches step 203.
    int index;      // saved INDEX; the step reached is index + 2
    int bead;       // its bead number
    bool isOnTheChain;
};

class PrayerSceneLighting : public PrayerSceneTest, public ::testing::WithParamInterface<LightingCase> {};

TEST_P(PrayerSceneLighting, ABeadTheChainLacksVibratesButLightsAndKicksNothing) {
    const LightingCase& c = GetParam();
    nlohmann::json settings = freshSettings();
    settings["TIPO_TERCO"] = c.tipoTerco;
    settings["INDEX"] = c.index;
    settings["NARRADOR"] = false;
    sceneName = c.scene;
    open(settings);
    // Runs up to 40 seconds of the app's clock and stops as soon as no body is awake. The bound
    // turns a chain that never settles into a failure at the next line instead of an endless loop.
    for (int i = 0; i < 40 && scene().world().awakeBodyCount() > 0; ++i) advance(1000);
    ASSERT_EQ(scene().world().awakeBodyCount(), 0u) << "the chain never fell asleep";
    gameUI& chain = controller().chain();
    std::vector<std::optional<std::string>> before;
    // Beads are numbered from 1 and this list from 0, so bead n is compared with entry n - 1
    // further down.
    for (int n = 1; n <= static_cast<int>(chain.beadCount()); ++n) before.push_back(chain.bead(n)->anima->action());
    // Restoring a position may already have lit this bead. Without the reset, the Anima action
    // looked for below could be an old one and prove nothing about the tap.
    if (c.isOnTheChain) chain.bead(c.bead)->anima->normal();  // so that its lighting shows
    const std::size_t vibrated = vibrations().size();

    tapStep();
    ASSERT_EQ(steps().getIndexAtual(), c.index + 2);
    ASSERT_EQ(steps().getIndexConta(), c.bead);
    // Asked for before the two cases part: the step vibrates once whether or not the chain has the
    // bead.
    EXPECT_EQ(vibrations().size(), vibrated + 1);
    const engine::Body crucifix = chain.crucifix().body;
    if (c.isOnTheChain) {
        EXPECT_NE(chain.bead(c.bead)->anima->action()->find("Anima"), std::string::npos);
        EXPECT_TRUE(crucifix.isAwake());
        // The y axis points down, so upward speed is negative.
        EXPECT_LT(crucifix.linearVelocity().y, -1) << "kicked upwards";
        return;
    }
    EXPECT_EQ(chain.bead(c.bead), nullptr);
    for (int n = 1; n <= static_cast<int>(chain.beadCount()); ++n)
        EXPECT_EQ(chain.bead(n)->anima->action(), before[static_cast<std::size_t>(n - 1)]) << "bead " << n;
    // Gives the physics one frame to act on any kick. As every body slept before the tap, a single
    // one awake now would show that something was pushed.
    runtime().frame();
    EXPECT_EQ(scene().world().awakeBodyCount(), 0u) << "the crucifix was kicked";
}

// The cases lie at the edge of the chain. Liberation has 54 beads, so 54 is the last one lit and
// 55 the first one missing; the Crown's last is 15.
INSTANTIATE_TEST_SUITE_P(
    Beads, PrayerSceneLighting,
    ::testing::Values(LightingCase{"liberation_last_bead", 4, "mainTercoLib", 201, 54, true},
                      LightingCase{"liberation_bead_55", 4, "mainTercoLib", 205, 55, false},
                      LightingCase{"crown_last_bead", 3, "mainTercoCns", 46, 15, true}),
    [](const auto& info) { return info.param.what; });

// No step of the Divine Mercy lies on bead 1: walking the chaplet never
// lights it; a position restored past it lights it with the rest.
TEST_F(PrayerSceneTest, MercyLightsBeadOneOnlyWhenRestoringAPosition) {
    nlohmann::json settings = freshSettings();
    settings["TIPO_TERCO"] = 2;
    settings["NARRADOR"] = false;
    sceneName = "mainTercoMsr";
    open(settings);
    waitSpin();
    for (int i = 0; i < 4; ++i) controller().advance();  // to the Creed on bead 4
    ASSERT_EQ(steps().getIndexConta(), 4);
    // Bead 4 is reached but only three beads are lit, since the walk passes bead 1 by.
    EXPECT_EQ(litBeads(), 3);
    EXPECT_FALSE(controller().chain().bead(1)->anima->action()->ends_with("Anima"));

    // INDEX 4 opens step 5, the same step the four advances reached from step 1. Only the way
    // there differs, and with it the count: four lit beads instead of three.
    settings["INDEX"] = 4;  // the Creed again, restored
    open(settings);
    EXPECT_EQ(litBeads(), 4);
    EXPECT_EQ(*controller().chain().bead(1)->anima->action(), "blueAnima");
}

TEST_F(PrayerSceneTest, TheCrownsTakeNoTouch) {
    nlohmann::json settings = freshSettings();
    settings["TIPO_TERCO"] = 3;
    sceneName = "mainTercoCns";
    open(settings);
    // Taken before any touch. A crown that a finger could take hold of would show as a joint more
    // than this.
    const std::size_t joints = scene().world().jointCount();
    for (const ChainObject& crown : controller().chain().toys()) {
        const engine::Point at = crown.body.position();
        // Below the middle, clear of the chain that comes to lie on top.
        runtime().touch(engine::TouchPhase::began, at.x, at.y + 40);
        runtime().frame();
        EXPECT_TRUE(controller().stepButton()->isEnabled);
        EXPECT_EQ(scene().world().jointCount(), joints);
        // A full drag, with half a second for the crown to follow and as long again after the
        // release. Neither may move it, so the position is compared with the one copied before the
        // touch.
        runtime().touch(engine::TouchPhase::moved, at.x + 150, at.y + 300);
        advance(500);
        runtime().touch(engine::TouchPhase::ended, at.x + 150, at.y + 300);
        advance(500);
        EXPECT_EQ(crown.body.type(), engine::BodyType::staticBody);
        EXPECT_NEAR(crown.body.position().x, at.x, 1e-3);
        EXPECT_NEAR(crown.body.position().y, at.y, 1e-3);
    }
}

}  // namespace
}  // namespace terco::testing
