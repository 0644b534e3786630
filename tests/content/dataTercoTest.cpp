/*
 * Drives dataTerco, the cursor over a chaplet's step list, through a test world that holds its
 * settings and language. A test stores the settings, builds the list with iniciar, moves with
 * getTerco or stepBack, then compares the step on screen with the stored INDEX. INDEX counts the
 * steps already prayed, so the step shown is INDEX + 1 and its entry in terco() is at INDEX.
 * Settings that shape the list must be stored before the build. The last test runs a table of
 * changes to the place, each followed by a fresh build that must open on the same step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "content/dataTerco.hpp"
#include "content/languageTable.hpp"
#include "tercoWorld.hpp"

namespace terco {
namespace {

using test::TercoWorld;

// The world outlives each chaplet built on it: settings stored by a test stay in force over
// several open calls, and data, declared after world, is destroyed first. fins counts calls of the
// end callback and is not reset by open.
class DataTerco : public testing::Test {
protected:
    // Builds the chaplet with INDEX stored as `index`: it opens on step
    // index + 1, as a scene does.
    dataTerco& open(int tipo = 1, int index = 0) {
        // INDEX has to be stored before iniciar, which reads it to choose the opening step. The
        // kind is passed straight to iniciar and is not written to the settings here.
        world.settings.set(settingsKeys::INDEX, index);
        data = std::make_unique<dataTerco>(world.context(), dataTercoOptions{[this] { ++fins; }});
        data->iniciar(tipo);
        return *data;
    }
    // Moves forward only, and position must lie within the list: at the last step getTerco no
    // longer moves, so a larger target would loop forever.
    void advanceTo(int position) {
        while (data->getIndexAtual() < position) data->getTerco();
    }

    TercoWorld world;
    std::unique_ptr<dataTerco> data;
    int fins = 0;
};

TEST_F(DataTerco, OpensOnTheStepAfterTheStoredIndex) {
    struct Case { int tipo; int index; int opensOn; };
    // 63 and 208 are the largest usable places of kinds 2 and 4, whose lists have 64 and 209
    // steps: one step is still left to show.
    for (const Case& c : {Case{1, 0, 1}, Case{1, 11, 12}, Case{2, 63, 64}, Case{4, 208, 209}}) {
        open(c.tipo, c.index);
        EXPECT_EQ(data->getIndexAtual(), c.opensOn) << "kind " << c.tipo << " INDEX " << c.index;
        EXPECT_EQ(data->getTercoText(), data->terco()[c.opensOn - 1].text);
        EXPECT_EQ(world.settings.getInt(settingsKeys::INDEX), c.index) << "a valid INDEX is kept";
    }
    // Step 12 is the first announcement: the opening block takes steps 1 to 11 when ejaculations
    // are off.
    open(1, 11);
    EXPECT_TRUE(data->stMisterio());
    EXPECT_EQ(data->getMisterioAtual(), 1);
}

// A position the list cannot hold starts the chaplet afresh; a position equal
// to the list's length (every step prayed) does too, instead of ending the
// chaplet before its scene is built.
TEST_F(DataTerco, StoredIndexBeyondTheListStartsAfresh) {
    struct Case { int tipo; int index; };
    // 84 and 209 are exactly the lengths of kinds 1 and 4, the boundary just past the largest
    // usable place; -5 covers the other side. The bad value is also replaced by 0 in the settings,
    // and the end callback stays silent.
    for (const Case& c : {Case{1, 150}, Case{2, 100}, Case{3, 100}, Case{1, 84}, Case{4, 209}, Case{1, -5}}) {
        open(c.tipo, c.index);
        EXPECT_EQ(data->getIndexAtual(), 1) << "kind " << c.tipo << " INDEX " << c.index;
        EXPECT_EQ(world.settings.getInt(settingsKeys::INDEX), 0);
        EXPECT_EQ(fins, 0);
    }
}

TEST_F(DataTerco, MovingPastTheLastStepEndsWithoutMoving) {
    // Opens on step 64, the last one. Each further getTerco returns "Fim" and runs the callback
    // again, hence fins is 2 after two calls.
    open(2, 63);
    EXPECT_EQ(data->getTerco(), "Fim");
    EXPECT_EQ(data->getTerco(), "Fim");
    EXPECT_EQ(fins, 2);
    EXPECT_EQ(data->getIndexAtual(), 64);
}

// getIndexContaAtual looks at the steps before the current one, getIndexConta at the current step
// itself. On step 7, a Hail Mary on bead 2, the last bead before it is 1, the Our Father's. The
// announcement on step 26 has no bead of its own, and the first decade ended on bead 15. With no
// bead behind, the answer is 0.
TEST_F(DataTerco, LastBeadBeforeTheCurrentStep) {
    open();
    advanceTo(7);
    EXPECT_EQ(data->getIndexContaAtual(), 1);
    EXPECT_EQ(data->getIndexConta(), 2);
    advanceTo(26);
    EXPECT_TRUE(data->stMisterio());
    EXPECT_EQ(data->getIndexContaAtual(), 15);
    EXPECT_FALSE(data->getIndexConta());
    open(1, 0);
    EXPECT_EQ(data->getIndexContaAtual(), 0);
}

// With ejaculations on, three steps follow each of the six O my Jesus prayers, so the list grows
// from 84 to 102. Steps 12 to 14 are the opening ejaculations, the first announcement moves to 15,
// and the fifth decade ends at 99 instead of 81.
TEST_F(DataTerco, StepQueriesFollowTheCurrentStep) {
    world.settings.setJaculatoria(true);
    open();
    advanceTo(6);
    EXPECT_TRUE(data->getStatus());
    EXPECT_EQ(data->getTipoConta(), 1);
    advanceTo(10);
    EXPECT_TRUE(data->getGloria());
    EXPECT_FALSE(data->getTipoConta());
    advanceTo(12);
    EXPECT_EQ(data->getMisterioAtual(), 1) << "the opening ejaculations count as mystery 1";
    EXPECT_EQ(data->indexReinicio(), 15);
    advanceTo(99);
    EXPECT_TRUE(data->getFimBlocoAveMaria());
    advanceTo(100);
    EXPECT_FALSE(data->getFimBlocoAveMaria());
    EXPECT_EQ(data->getMisterioAtual(), 0);
    EXPECT_EQ(data->size(), 102);
}

// Without ejaculations the litany fills steps 82 to 81 + lines, between the fifth decade and the
// closing prayers. getPosLadainha counts from 1 inside it and gives 0 outside.
TEST_F(DataTerco, LitanyPositionsWhileTheLitanyIsOn) {
    world.settings.set(settingsKeys::LADAINHA, true);
    open();
    const int lines = data->countLadainha();
    EXPECT_EQ(lines, content::countLadainha(1));
    EXPECT_EQ(data->size(), 84 + lines);
    advanceTo(81);
    EXPECT_FALSE(data->isLadainha());
    advanceTo(82);
    EXPECT_TRUE(data->isLadainha());
    EXPECT_EQ(data->getPosLadainha(), 1);
    advanceTo(81 + lines);
    EXPECT_EQ(data->getPosLadainha(), lines);
    advanceTo(82 + lines);
    EXPECT_FALSE(data->isLadainha());
    EXPECT_EQ(data->getPosLadainha(), 0);
    EXPECT_EQ(data->getMisterioAtual(), 0);

    open(1, 81);  // on the litany's first line
    ASSERT_TRUE(data->isLadainha());
    // The list is not rebuilt, so the current step is still a litany line; the queries must follow
    // the live setting as well as the step.
    world.settings.set(settingsKeys::LADAINHA, false);  // switched off after the build
    EXPECT_FALSE(data->isLadainha());
    EXPECT_EQ(data->getPosLadainha(), 0);
}

// countLadainha gives the length of the language's litany, whether or not the list contains it.
TEST_F(DataTerco, CountsLitanyLinesWithoutTheLitanyInTheList) {
    open();
    EXPECT_EQ(data->size(), 84);
    EXPECT_EQ(data->countLadainha(), content::countLadainha(1));
    EXPECT_GT(data->countLadainha(), 60);
}

// The argument numbers a mystery's passages from 1, so 0 and a number past the last give an empty
// result, as does a step without a mystery. A passage of a single verse has no verTo.
TEST_F(DataTerco, PassagesOfTheCurrentMystery) {
    world.settings.set(settingsKeys::MISTERIO, 1);
    open(1, 11);
    auto first = data->getLeituraMisterio(1);
    auto second = data->getLeituraMisterio(2);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->livro, "Lc");
    EXPECT_EQ(first->capitulo, 1);
    EXPECT_EQ(first->verFrom, 26);
    EXPECT_EQ(first->verTo, "38");
    EXPECT_EQ(second->verFrom, 35);
    EXPECT_FALSE(second->verTo);
    EXPECT_FALSE(data->getLeituraMisterio(3));
    EXPECT_FALSE(data->getLeituraMisterio(0));

    open(1, 5);  // the Our Father of the opening block has no mystery
    EXPECT_FALSE(data->getLeituraMisterio(1));

    world.settings.set(settingsKeys::MISTERIO, 4);
    // Step 68 = 12 + 14 * 4, as each decade takes 14 steps without ejaculations.
    open(1, 67);  // fifth announcement of the Luminous set
    ASSERT_TRUE(data->stMisterio());
    EXPECT_EQ(data->getMisterio(), 4);
    auto eucaristia = data->getLeituraMisterio(1);
    ASSERT_TRUE(eucaristia);
    EXPECT_EQ(eucaristia->livro, "Lc");
    EXPECT_EQ(eucaristia->capitulo, 22);
    EXPECT_EQ(eucaristia->verFrom, 14);
    EXPECT_EQ(data->getLeituraMisterio(2)->verTo, "20");
}

TEST_F(DataTerco, NoPassagesOutsidePortuguese) {
    // The announcement is still there in these languages; only its passages are absent.
    for (int language : {2, 3, 4}) {
        world.idioma.set(language);
        open(1, 11);
        ASSERT_TRUE(data->stMisterio());
        EXPECT_FALSE(data->getLeituraMisterio(1)) << "language " << language;
    }
}

// Sets run from 1 to 4, so 0, 5 and -2 cover both sides of the range. misterios is indexed from 0,
// which puts the first set's first announcement at [0][0].
TEST_F(DataTerco, DamagedMysterySetReadsAsJoyful) {
    for (int bad : {0, 5, -2}) {
        world.settings.set(settingsKeys::MISTERIO, bad);
        open(1, 11);
        EXPECT_EQ(data->getMisterio(), 1);
        EXPECT_EQ(data->getTercoText(), content::textsPt().misterios[0][0]);
    }
}

// Full-rosary mode: at the end of the last decade the scene moves to the next
// set and rebuilds; the next step is the new set's first announcement.
TEST_F(DataTerco, FullRosaryRestartsAtTheFirstAnnouncement) {
    for (bool jaculatorias : {false, true}) {
        world.settings.setJaculatoria(jaculatorias);
        world.settings.set(settingsKeys::MISTERIO, 1);
        open();
        advanceTo(jaculatorias ? 99 : 81);
        ASSERT_TRUE(data->getFimBlocoAveMaria());
        // The order matters: the new set is stored, setMisterio takes it up, setReinicioRosario
        // moves the place, and iniciar rebuilds from both. The cursor then rests on the last step
        // of the opening block, 11 or 14, so the next getTerco shows the announcement and the
        // opening prayers are not repeated.
        world.settings.set(settingsKeys::MISTERIO, 4);
        data->setMisterio();
        data->setReinicioRosario();
        data->iniciar();
        EXPECT_EQ(data->getIndexAtual(), jaculatorias ? 14 : 11);
        data->getTerco();
        EXPECT_TRUE(data->stMisterio());
        EXPECT_EQ(data->getMisterio(), 4);
        EXPECT_EQ(data->getTercoText(), content::textsPt().misterios[3][0]);
    }
}

TEST_F(DataTerco, SteppingBackStopsAtTheFirstStep) {
    open(2, 10);
    data->stepBack();
    EXPECT_EQ(data->getIndexAtual(), 10);
    EXPECT_EQ(world.settings.getInt(settingsKeys::INDEX), 9);
    // Starting from step 10, nine of these calls reach step 1 and the other three must change
    // nothing.
    for (int i = 0; i < 12; ++i) data->stepBack();
    EXPECT_EQ(data->getIndexAtual(), 1);
    EXPECT_EQ(world.settings.getInt(settingsKeys::INDEX), 0) << "never below nothing prayed";
    EXPECT_EQ(data->getTercoText(), data->terco()[0].text);
}

// The place in the settings record is the only cursor: after each way it
// can change, the step on screen is the one after the stored INDEX (of the
// kind being prayed), and a record read back from its file opens there too.
struct PlaceCase {
    const char* how;
    int tipo, index;  // the chaplet opened first, with INDEX stored
    // Receives the owning pointer by reference, so a change can replace the chaplet as well as
    // move it.
    std::function<void(test::TercoWorld&, std::unique_ptr<dataTerco>&)> change;
    int tipoAfter;  // the kind on screen after the change
    int shown;      // its step on screen
    // Equals shown - 1, except while a kind other than the one the place belongs to is on screen.
    int stored;     // INDEX in the record
};

// Unlike the fixture's open, leaves the stored place alone, so the result shows where the record
// itself leads.
std::unique_ptr<dataTerco> build(test::TercoWorld& world, int tipo) {
    auto data = std::make_unique<dataTerco>(world.context());
    data->iniciar(tipo);
    return data;
}

void chooseKind(test::TercoWorld& world, std::unique_ptr<dataTerco>& data, int tipo) {
    world.settings.set(settingsKeys::TIPO_TERCO, tipo);
    data = build(world, tipo);
}

TEST(PrayerPlace, TheStoredPlaceIsTheStepOnScreenWhateverChangesIt) {
    using World = test::TercoWorld;
    using Data = std::unique_ptr<dataTerco>;
    // The place belongs to one kind at a time. Choosing kind 2 over place 20 of kind 1 shows step
    // 1 but keeps 20, so going back shows 21. One step prayed in kind 2 overwrites it with 1, and
    // kind 1 then starts again at step 1.
    const PlaceCase cases[] = {
        {"three steps on", 1, 0, [](World&, Data& d) { for (int i = 0; i < 3; ++i) d->getTerco(); }, 1, 4, 3},
        {"two steps back", 1, 10, [](World&, Data& d) { d->stepBack(); d->stepBack(); }, 1, 9, 8},
        {"on and back", 3, 5, [](World&, Data& d) { d->getTerco(); d->stepBack(); d->stepBack(); }, 3, 5, 4},
        {"another kind chosen", 1, 20, [](World& w, Data& d) { chooseKind(w, d, 2); }, 2, 1, 20},
        {"another kind chosen and back", 1, 20,
         [](World& w, Data& d) { chooseKind(w, d, 2); chooseKind(w, d, 1); }, 1, 21, 20},
        {"another kind prayed over it", 1, 20,
         [](World& w, Data& d) { chooseKind(w, d, 2); d->getTerco(); chooseKind(w, d, 1); }, 1, 1, 1},
        {"the language changed", 1, 30, [](World& w, Data& d) { w.idioma.set(2); d = build(w, 1); }, 1, 31, 30},
        {"a step on, then the app reopened", 4, 40,
         [](World& w, Data& d) {
             // Step 41 moves to 42 and stores 41. The whole record then goes through its JSON
             // text, so the new build can know the place only from what was written out.
             d->getTerco();
             const std::string file = w.settings.json().dump();
             w.settings = Settings(SettingsRecord(nlohmann::json::parse(file)));
             d = build(w, 4);
         },
         4, 42, 41},
    };
    // Each case gets its own world, so no place or kind carries over from the one before.
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.how);
        World world;
        world.settings.set(settingsKeys::TIPO_TERCO, c.tipo);
        world.settings.position().set(c.index);
        Data data = build(world, c.tipo);
        ASSERT_EQ(data->getIndexAtual(), c.index + 1) << "opens on the step after the place";
        c.change(world, data);
        EXPECT_EQ(data->getIndexAtual(), c.shown);
        EXPECT_EQ(world.settings.getInt(settingsKeys::INDEX), c.stored);
        EXPECT_EQ(data->getTercoText(), data->terco()[c.shown - 1].text);
        // One source of truth: what a new build of the same record shows.
        EXPECT_EQ(build(world, c.tipoAfter)->getIndexAtual(), c.shown);
    }
}

}  // namespace
}  // namespace terco
