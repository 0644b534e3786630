// The settings scroll opened from the home screen: its items, the input
// gate, and what each option does, by touching the items' switches.
#include <gtest/gtest.h>

#include "content/chapletSequence.hpp"
#include "home/soundStepTexts.hpp"
#include "homeHarness.hpp"
#include "shell/narrationControls.hpp"

namespace terco {
namespace {

using testing::HomeHarness;
using testing::shown;

// The version keeps the help overlay away, and language 1 is Portuguese. Keys left out take the
// app's defaults, among them music, vibration and narrator on, and track 1.
constexpr const char* kSeen = R"({"VERSION": 135, "IDIOMA": 1})";
constexpr double kOpeningMs = 1600;  // fade, then unroll

// Holds one harness at a time and finds switches by item number, counted from 1. A scroll, row or
// switch obtained from it belongs to the current harness and must be fetched again after another
// boot.
class SettingsScroll : public ::testing::Test {
protected:
    // May be called several times in one test, as the loops over languages do. The new harness is
    // built before the old one is destroyed, so the two exist together for a moment, and
    // references into the old one are dead afterwards.
    void boot(const std::string& settings = kSeen, testing::TestAppOptions options = {}) {
        h = std::make_unique<HomeHarness>(options, settings);
        h->boot();
    }
    // Touches the settings button as a user would, so the input gate must be open, and waits until
    // the paper has unrolled. The check is an EXPECT because googletest's ASSERT macros work only
    // in functions that return void.
    pergaminhoSetting& open() {
        h->tapOn(*h->find("setting"));
        h->runtime().advance(kOpeningMs);
        pergaminhoSetting* scroll = h->home().settingsScroll();
        EXPECT_TRUE(scroll && scroll->panel().opened());
        return *scroll;
    }
    // Touching the bottom roller starts the rolling up; the 1100 ms let it finish, and with the
    // finish the gate opens again. The scroll must be open when this is called.
    void closeScroll() {
        h->tapOn(*h->home().settingsScroll()->panel().bottomRoller());
        h->runtime().advance(1100);
    }
    // Needs the scroll to have been opened, since the rows are looked up in it.
    engine::Switch& switchOf(int item) { return *h->home().settingsScroll()->labelItem(item)->switchItem(); }
    void tapItem(int item) { h->tapOn(switchOf(item)); }
    SettingsRecord& settings() { return h->state().TercoSettings; }
    // The raw text, for comparing the file as a whole; savedFile of the harness gives the parsed
    // values.
    std::string file() { return h->docs.read("TercoSettings.json"); }
    std::vector<engine::AudioEvent> audioOf(engine::AudioEvent::Kind kind) { return h->audio().eventsOf(kind); }

    std::unique_ptr<HomeHarness> h;
};

TEST_F(SettingsScroll, ListsTheEightOptionsInPortugueseAtTheirPlaces) {
    boot(R"({"VERSION": 135, "IDIOMA": 1, "JACULATORIA": true, "LADAINHA": true, "IDMUSICA": 0, "VIBRAR": false})");
    pergaminhoSetting& scroll = open();
    engine::ScrollView& view = *scroll.panel().scrollView();
    ASSERT_EQ(view.content().numChildren(), 2u);
    const auto* title = dynamic_cast<const engine::TextObject*>(view.content().child(0));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Configurações");
    EXPECT_EQ(title->font(), "systemBold");
    EXPECT_DOUBLE_EQ(title->size(), 60);
    EXPECT_DOUBLE_EQ(title->x, scroll.panel().paperWidth() / 2);
    EXPECT_DOUBLE_EQ(title->y, 50);
    EXPECT_NEAR(title->fill.g, 0.1, 1e-9);

    const auto* items = dynamic_cast<const engine::Group*>(view.content().child(1));
    ASSERT_NE(items, nullptr);
    EXPECT_DOUBLE_EQ(items->x, 100);
    // The group has ten rows, yet labels() below has eight entries: the two sound steps, items 9
    // and 10, are rows without an entry there.
    ASSERT_EQ(items->numChildren(), 10u) << "the eight options and the two sound steps";
    // Expected switches for items 1 to 8. Music and narrator are on by default, vibration is off
    // in the file, ejaculations and litany are on in it, and the full rosary is off by default.
    // Items 5 and 6 are two sides of one value: IDMUSICA 0 turns 5 on and 6 off.
    const bool on[] = {true, false, true, true, true, false, false, true};
    ASSERT_EQ(scroll.labels().size(), 8u);
    for (int item = 1; item <= 8; ++item) {
        SCOPED_TRACE(item);
        const auto& label = scroll.labels()[static_cast<std::size_t>(item - 1)];
        EXPECT_EQ(label.text, h->state().idioma.getOption()[static_cast<std::size_t>(item - 1)].text);
        EXPECT_EQ(label.checked, on[item - 1]);
        ToolsAppItem* row = scroll.labelItem(item);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->id(), item);
        EXPECT_EQ(row->isRadio(), item == 5 || item == 6);
        EXPECT_EQ(row->switchItem()->isOn(), on[item - 1]);
        const engine::Group* group = row->switchItem()->parent();
        // The rows lie in the group in item order, so item n is child n - 1. Other tests find rows
        // by that place.
        EXPECT_EQ(group, items->child(static_cast<std::size_t>(item - 1)));
        EXPECT_DOUBLE_EQ(group->x, 10);
    }
    EXPECT_DOUBLE_EQ(items->child(0)->y, 175);
    EXPECT_EQ(scroll.labels()[2].text, "Narrador");
}

// Item 3 must exist in all four languages and stay the third of ten rows; a language that left it
// out would shift the rows after it.
TEST_F(SettingsScroll, EveryLanguageOffersTheNarratorInItsOwnWords) {
    for (int language : {1, 2, 3, 4}) {
        SCOPED_TRACE(language);
        boot(std::string(R"({"VERSION": 135, "IDIOMA": )") + std::to_string(language) + "}");
        pergaminhoSetting& scroll = open();
        ASSERT_NE(scroll.labelItem(3), nullptr);
        EXPECT_EQ(scroll.labels()[2].text, h->state().idioma.getOption()[2].text);
        const auto* items = dynamic_cast<const engine::Group*>(scroll.panel().scrollView()->content().child(1));
        ASSERT_EQ(items->numChildren(), 10u);
        EXPECT_EQ(items->child(2), scroll.labelItem(3)->switchItem()->parent()) << "the row after item 2";
    }
}

// Every line has its room: rows stand at least 125 apart, and a row whose
// text takes more lines pushes the next one down, clear of its label. The
// litany's description counts the verses the app prays in that language.
TEST_F(SettingsScroll, EveryRowHasRoomForItsLinesAndTheLitanyCountsItsVerses) {
    for (int language : {1, 2, 3, 4}) {
        SCOPED_TRACE(language);
        boot(std::string(R"({"VERSION": 135, "IDIOMA": )") + std::to_string(language) + "}");
        pergaminhoSetting& scroll = open();
        const ToolsAppItem* previous = nullptr;
        for (int item = 1; item <= 8; ++item) {
            const ToolsAppItem* row = scroll.labelItem(item);
            // A missing row is passed over and the next one is measured against the last row that
            // was there.
            if (!row) continue;
            if (previous) {
                const double above = previous->switchItem()->parent()->y;
                const double here = row->switchItem()->parent()->y;
                // Two separate limits: the rows' tops stand at least 125 apart, and the label
                // starts at least 20 below the text above. With a row at 175 whose text ends 180
                // further down, the next label may not start before 175 + 180 + 20 = 375, however
                // far apart the tops are.
                EXPECT_GE(here - above, 125) << item;
                EXPECT_GE(here + ToolsAppItem::labelTop, above + previous->textBottom() + 20)
                    << "item " << item << " touches the text above it";
            }
            previous = row;
        }
        const std::string verses = std::to_string(content::countLadainhaVersos(language));
        // The search stops at "vers", the part of the word that the four languages share, and the
        // opening bracket keeps a number such as 52 from matching inside 152.
        EXPECT_NE(scroll.labels()[7].description.find("(" + verses + " vers"), std::string::npos)
            << scroll.labels()[7].description;
        // The text is a template; a placeholder left in it would mean the count was not filled in.
        EXPECT_EQ(scroll.labels()[7].description.find("{n}"), std::string::npos);
    }
}

// The narration speed and the music under the voice: each touch moves the
// step on (normal, more, less, normal), the row says where it is, the music
// follows at once and the choice is saved, in every language.
TEST_F(SettingsScroll, TheSoundStepsMoveOnSayWhereTheyAreAndAreSaved) {
    for (int language : {1, 2, 3, 4}) {
        SCOPED_TRACE(language);
        boot(std::string(R"({"VERSION": 135, "IDIOMA": )") + std::to_string(language) + "}");
        pergaminhoSetting& scroll = open();
        for (int item : {pergaminhoSetting::narrationSpeedItem, pergaminhoSetting::musicLevelItem}) {
            SCOPED_TRACE(item);
            ToolsAppItem* row = scroll.labelItem(item);
            ASSERT_NE(row, nullptr);
            const SoundStepTexts& words =
                item == pergaminhoSetting::narrationSpeedItem ? narrationSpeedTexts(language) : musicLevelTexts(language);
            // The two rows work alike but store under different keys, so a step saved under the
            // other row's key would fail here.
            const char* key = item == pergaminhoSetting::narrationSpeedItem ? "VELOCIDADE_NARRADOR" : "VOLUME_MUSICA";
            // Neither key is in the file, so both rows start at step 2, the middle one. Steps
            // count from 1 and the words from 0, hence index 1.
            EXPECT_NE(row->description().find(words.steps[1]), std::string::npos) << row->description();
            EXPECT_FALSE(row->switchItem()->isOn());
            // From step 2 three touches give 3, then round to 1, then back to 2. The file is read
            // after each touch, so every step must be saved at once, not when the scroll closes.
            for (int expected : {3, 1, 2}) {
                tapItem(item);
                EXPECT_EQ(nlohmann::json::parse(file())[key], expected);
                EXPECT_NE(row->description().find(words.steps[static_cast<std::size_t>(expected - 1)]),
                          std::string::npos)
                    << row->description();
                // The switch does not mean on or off here: it is lit whenever the step differs
                // from the normal one, so it stays lit between steps 3 and 1 and goes out at 2.
                EXPECT_EQ(row->switchItem()->isOn(), expected != 2);
                if (item == pergaminhoSetting::musicLevelItem) {
                    // Read without running the clock, so the playing music must take its new level
                    // during the touch itself.
                    EXPECT_DOUBLE_EQ(h->audio().volume(1), musicVolumeOf(expected));
                }
            }
        }
    }
}

TEST_F(SettingsScroll, TheSoundStepsOpenAtTheSavedStepAndTheMusicStartsAtItsLevel) {
    boot(R"({"VERSION": 135, "IDIOMA": 3, "VELOCIDADE_NARRADOR": 1, "VOLUME_MUSICA": 3})");
    // Checked before the scroll is opened: the saved level must apply when the music starts, not
    // when the row is first shown.
    EXPECT_DOUBLE_EQ(h->audio().volume(1), musicVolumeOf(3));
    pergaminhoSetting& scroll = open();
    EXPECT_NE(scroll.labelItem(9)->description().find("Slower"), std::string::npos);
    EXPECT_NE(scroll.labelItem(10)->description().find("Louder"), std::string::npos);
    // Lit because the saved step is 1 and not the normal 2.
    EXPECT_TRUE(scroll.labelItem(9)->switchItem()->isOn());
}

// Both values are tried because the narrator is on by default: only the off case would reveal a
// language change that put the default back.
TEST_F(SettingsScroll, AChangeOfLanguageKeepsTheNarratorChoice) {
    for (bool narrador : {true, false}) {
        SCOPED_TRACE(narrador);
        boot(std::string(R"({"VERSION": 135, "IDIOMA": 3, "NARRADOR": )") + (narrador ? "true" : "false") + "}");
        EXPECT_EQ(open().labelItem(3)->switchItem()->isOn(), narrador);
        closeScroll();
        // Calls the home scene's language handler directly. The scroll is opened again afterwards
        // and its rows fetched anew, since the first ones carry the old language.
        h->home().onLang(2);
        pergaminhoSetting& again = open();
        ASSERT_NE(again.labelItem(3), nullptr);
        EXPECT_EQ(again.labelItem(3)->switchItem()->isOn(), narrador) << "the choice, kept in Spanish";
        EXPECT_EQ(again.labels()[0].text, "Fondo musical");
        closeScroll();
    }
}

TEST_F(SettingsScroll, TheGateIsClosedWhileItIsOpen) {
    boot(R"({"INDEX": 5, "VERSION": 135, "IDIOMA": 1})");
    // Taps without the open helper, which would wait for the animation: the gate must be closed
    // from the very touch, before the paper has unrolled.
    h->tapOn(*h->find("setting"));
    EXPECT_FALSE(h->state().enableScreen);
    engine::Group* root = h->home().settingsScroll()->panel().root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->parent(), &h->view());
    EXPECT_EQ(h->view().children().back().get(), root) << "on top of the home screen";
    EXPECT_DOUBLE_EQ(root->x, 540);
    EXPECT_DOUBLE_EQ(root->y, 960);
    h->runtime().advance(kOpeningMs);

    // Counted with one scroll in the view. If the button under the panel still worked, a second
    // scroll would raise the number.
    const std::size_t objects = h->view().numChildren();
    h->tapOn(*h->find("setting"));  // under the panel
    h->press(540, 600);             // Continue, under the panel
    h->throughLoading();
    EXPECT_EQ(h->view().numChildren(), objects);
    EXPECT_TRUE(h->visits.empty());

    closeScroll();
    EXPECT_TRUE(h->state().enableScreen) << "the finish opens the gate";
    // The settings scroll object stays after closing and can be asked for its state; what leaves
    // the screen is its group, as the next check shows.
    EXPECT_FALSE(h->home().settingsScroll()->isOpen());
    EXPECT_EQ(h->find("pergaminhoSetting"), nullptr);
    h->press(540, 600);
    h->throughLoading();
    EXPECT_EQ(h->visits.size(), 1u) << "Continue works again";
}

TEST_F(SettingsScroll, TheSettingsButtonDoesNothingWithTheGateClosed) {
    boot();
    ModalGate::Hold otherPanel = h->state().enableScreen.close();
    h->tapOn(*h->find("setting"));
    h->runtime().advance(kOpeningMs);
    // Either answer is right: the scroll may not have been created yet, or it exists but was not
    // opened.
    EXPECT_TRUE(h->home().settingsScroll() == nullptr || !h->home().settingsScroll()->isOpen());
    EXPECT_EQ(h->find("pergaminhoSetting"), nullptr);
}

TEST_F(SettingsScroll, CloseRollsItUpForOtherCallers) {
    boot();
    pergaminhoSetting& scroll = open();
    // The return value tells that closing has begun. The rolling up still takes its time, so the
    // state is checked after 1100 ms.
    EXPECT_TRUE(scroll.close());
    h->runtime().advance(1100);
    EXPECT_FALSE(scroll.isOpen());
    EXPECT_TRUE(h->state().enableScreen);
}

TEST_F(SettingsScroll, MusicOffStopsItAndTheAngelsAndOnPlaysTheTrackAgain) {
    boot();
    open();
    // Drops the play event of the start-up, so the counts below cover just the touches made in
    // this test.
    h->audio().clearEvents();
    tapItem(1);
    EXPECT_FALSE(h->audio().isPlaying(1));
    ASSERT_EQ(audioOf(engine::AudioEvent::Kind::stop).size(), 1u);
    EXPECT_EQ(audioOf(engine::AudioEvent::Kind::stop)[0].channel, 1);
    // 0 means that no channel carries the background music; while it plays, the value is 1.
    EXPECT_EQ(h->state().music.backgroundMusicChannel(), 0);
    EXPECT_FALSE(h->state().TercoSettings.stMusica());
    EXPECT_FALSE(h->home().violinAngel().isMoving());
    EXPECT_FALSE(h->home().harpAngel().isMoving());
    EXPECT_EQ(h->savedFile()["MUSICA"], false);

    tapItem(1);
    const auto plays = audioOf(engine::AudioEvent::Kind::play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].channel, 1);
    EXPECT_EQ(plays[0].loops, -1);
    EXPECT_EQ(plays[0].fadeInMs, 2000);
    EXPECT_EQ(plays[0].path, "assets/audio/fundo_musical_1.mp3");
    EXPECT_EQ(h->state().music.backgroundMusicChannel(), 1);
    EXPECT_TRUE(h->home().violinAngel().isMoving());
    EXPECT_TRUE(h->home().harpAngel().isMoving());
    EXPECT_EQ(h->savedFile()["MUSICA"], true);
}

// Each option is touched twice. Turning it on gives one vibration and turning it off adds none, so
// the count stays at 1. The vibration option is off in the file, hence the narrator's confirmation
// cannot depend on it.
TEST_F(SettingsScroll, VibrationAndNarratorConfirmByVibratingWhateverTheVibrationSetting) {
    const struct {
        int item;
        const char* key;
        bool (Settings::*flag)() const;
    } cases[] = {{2, "VIBRAR", &Settings::stVibraCall}, {3, "NARRADOR", &Settings::stNarrador}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        boot(R"({"VERSION": 135, "IDIOMA": 1, "VIBRAR": false, "NARRADOR": false})");
        open();
        // Kept as a reference to the device's own list, so the later checks see the vibrations
        // added after this line.
        const auto& vibrations = h->runtime().device().vibrations();
        ASSERT_TRUE(vibrations.empty());
        tapItem(c.item);
        EXPECT_EQ(vibrations.size(), 1u);
        EXPECT_TRUE((h->state().TercoSettings.*c.flag)());
        EXPECT_EQ(h->savedFile()[c.key], true);
        tapItem(c.item);
        EXPECT_EQ(vibrations.size(), 1u) << "no vibration for off";
        EXPECT_FALSE((h->state().TercoSettings.*c.flag)());
        EXPECT_EQ(h->savedFile()[c.key], false);
    }
}

// The remapping and the clamp fit the rosary's list; the other chaplets keep
// their position and only store the option.
TEST_F(SettingsScroll, EjaculationsAndLitanyMoveTheRosarysPositionOnly) {
    // Each row reads: kind, ejaculations, litany, position, item touched, position after. Item 4
    // remaps a rosary position: turning the ejaculations on moves 20 to 23, turning them off moves
    // 30 to 25, and 10 stays. Item 8 cuts it to a limit, whichever way the litany is switched: 81
    // without ejaculations, so 90 becomes 81, and 99 with them, so 90 stays but 105 becomes 99.
    // Kinds 2 to 4 keep their position, even 150.
    const struct {
        int kind;
        bool jaculatorias, ladainha;
        int index, item, indexAfter;
    } cases[] = {
        {1, false, false, 20, 4, 23},  {1, true, false, 30, 4, 25},   {1, false, false, 10, 4, 10},
        {2, false, false, 40, 4, 40},  {3, true, false, 30, 4, 30},   {4, false, false, 90, 4, 90},
        {1, false, false, 90, 8, 81},  {1, false, true, 90, 8, 81},   {1, true, false, 90, 8, 90},
        {1, true, true, 105, 8, 99},   {2, false, false, 90, 8, 90},  {4, true, false, 150, 8, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " item " << c.item << " at " << c.index);
        const std::string settings = R"({"VERSION": 135, "IDIOMA": 1, "TIPO_TERCO": )" + std::to_string(c.kind) +
                                     R"(, "INDEX": )" + std::to_string(c.index) + R"(, "JACULATORIA": )" +
                                     (c.jaculatorias ? "true" : "false") + R"(, "LADAINHA": )" +
                                     (c.ladainha ? "true" : "false") + "}";
        boot(settings);
        open();
        // The touch flips whatever state the switch is in, so the starting state must match the
        // file or the expectations below would be reversed.
        ASSERT_EQ(switchOf(c.item).isOn(), c.item == 4 ? c.jaculatorias : c.ladainha);
        tapItem(c.item);
        const auto saved = h->savedFile();
        EXPECT_EQ(saved["INDEX"], c.indexAfter);
        if (c.item == 4) {
            EXPECT_EQ(saved["JACULATORIA"], !c.jaculatorias);
            EXPECT_EQ(h->state().TercoSettings.stJaculatoria(), !c.jaculatorias);
            // The ejaculations confirm by vibrating when turned on and not when turned off. The
            // harness is new for each case, so the count starts at zero.
            EXPECT_EQ(h->runtime().device().vibrations().size(), c.jaculatorias ? 0u : 1u);
        } else {
            EXPECT_EQ(saved["LADAINHA"], !c.ladainha);
        }
    }
}

TEST_F(SettingsScroll, TheChantChosenWhileTheViolinPlaysReplacesIt) {
    boot(R"({"VERSION": 135, "IDIOMA": 1, "IDMUSICA": 0})");
    // Makes sure that track 0 is really playing; otherwise the stop expected below would have
    // nothing to stop.
    ASSERT_EQ(h->audio().pathOf(h->audio().soundOn(1)), "assets/audio/fundo_musical_0.mp3");
    open();
    h->audio().clearEvents();
    tapItem(6);
    EXPECT_TRUE(switchOf(6).isOn());
    EXPECT_FALSE(switchOf(5).isOn());
    EXPECT_EQ(h->state().TercoSettings.idMusica(), 1);
    EXPECT_EQ(h->savedFile()["IDMUSICA"], 1);
    // An ASSERT, since the next line reads the first element. The old track is stopped on channel
    // 1 and the new one plays on that same channel, with the usual fade and volume.
    ASSERT_FALSE(audioOf(engine::AudioEvent::Kind::stop).empty());
    EXPECT_EQ(audioOf(engine::AudioEvent::Kind::stop)[0].channel, 1);
    const auto plays = audioOf(engine::AudioEvent::Kind::play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].path, "assets/audio/fundo_musical_1.mp3");
    EXPECT_EQ(plays[0].channel, 1);
    EXPECT_EQ(plays[0].fadeInMs, 2000);
    EXPECT_EQ(plays[0].loops, -1);
    EXPECT_DOUBLE_EQ(h->audio().volume(1), 0.1);
    EXPECT_EQ(h->audio().pathOf(h->audio().soundOn(1)), "assets/audio/fundo_musical_1.mp3");

    // Asks which sound is on the channel instead of counting events, because the list still holds
    // those of the first change.
    tapItem(5);  // and back
    EXPECT_FALSE(switchOf(6).isOn());
    EXPECT_EQ(h->audio().pathOf(h->audio().soundOn(1)), "assets/audio/fundo_musical_0.mp3");
    EXPECT_EQ(h->savedFile()["IDMUSICA"], 0);
}

TEST_F(SettingsScroll, WithTheMusicOffATrackChoiceIsOnlyStoredUntilTheMusicIsOn) {
    boot(R"({"VERSION": 135, "IDIOMA": 1, "MUSICA": false})");
    open();
    // The default is track 1, so when track 0 plays after the music is turned on, it can only come
    // from this choice.
    tapItem(5);
    EXPECT_TRUE(audioOf(engine::AudioEvent::Kind::play).empty());
    EXPECT_FALSE(h->audio().isPlaying(1));
    EXPECT_EQ(h->savedFile()["IDMUSICA"], 0);
    tapItem(1);
    const auto plays = audioOf(engine::AudioEvent::Kind::play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].path, "assets/audio/fundo_musical_0.mp3");
    EXPECT_EQ(plays[0].fadeInMs, 2000);
}

TEST_F(SettingsScroll, TheRadioThatIsOnStaysOnAndChangesNothing) {
    boot(R"({"VERSION": 135, "IDIOMA": 1, "IDMUSICA": 1})");
    open();
    // The whole text is kept, so a save that changed any other key would show up too. The event
    // list is cleared as well: touching the lit radio must not restart the track.
    const std::string before = file();
    h->audio().clearEvents();
    tapItem(6);
    EXPECT_TRUE(switchOf(6).isOn());
    EXPECT_FALSE(switchOf(5).isOn());
    EXPECT_EQ(file(), before) << "nothing saved";
    EXPECT_TRUE(h->audio().events().empty());
    EXPECT_EQ(h->state().TercoSettings.idMusica(), 1);
}

TEST_F(SettingsScroll, TheFullRosaryStartsWithTheJoyfulSetAndOffGoesBackToTheDays) {
    // The clock decides which set is the day's: the first case falls on a Thursday with set 4, the
    // second on a Tuesday with set 2.
    const struct {
        const char* now;
        int daysSet;
        const char* daysCaption;
    } cases[] = {{"2026-12-24 16:00", 4, "Luminosos"}, {"2026-12-22 09:00", 2, "Dolorosos"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        testing::TestAppOptions options;
        options.now = c.now;
        boot(kSeen, options);
        // 3 differs from the 1 expected after switching on and from the day's set, 4 or 2,
        // expected after switching off, so neither check can pass by leaving the chooser alone.
        h->home().mysteryChooser().setMisterio(3);  // whatever the chooser showed
        ASSERT_FALSE(shown(h->find("postit")));
        open();
        tapItem(7);
        EXPECT_EQ(h->state().TercoSettings.tpRosario(), 4);
        EXPECT_EQ(settings().intOr(settingsKeys::MISTERIO, 0), 1);
        EXPECT_TRUE(shown(h->find("postit")));
        EXPECT_EQ(h->home().mysteryChooser().strip().caption()->text(), "Gozosos");
        EXPECT_EQ(h->home().mysteryChooser().strip().marked(), 1);
        // The file is read again after each touch; the parsed copy does not follow later saves.
        auto saved = h->savedFile();
        EXPECT_EQ(saved["TIPO_ROSARIO"], 4);
        EXPECT_EQ(saved["MISTERIO"], 1);

        tapItem(7);
        EXPECT_EQ(h->state().TercoSettings.tpRosario(), 1);
        EXPECT_EQ(settings().intOr(settingsKeys::MISTERIO, 0), c.daysSet);
        EXPECT_FALSE(shown(h->find("postit")));
        EXPECT_EQ(h->home().mysteryChooser().strip().caption()->text(), c.daysCaption);
        saved = h->savedFile();
        EXPECT_EQ(saved["TIPO_ROSARIO"], 1);
        EXPECT_EQ(saved["MISTERIO"], c.daysSet);
    }
}

TEST_F(SettingsScroll, EveryOptionSurvivesARestart) {
    boot(R"({"VERSION": 135, "IDIOMA": 1})");
    open();
    // Item 6 is left out because it shares a radio pair with 5: touching it afterwards would bring
    // back track 1, the default, and the choice would prove nothing. The other seven are touched
    // once each, so all of them end up away from their defaults.
    for (int item : {1, 2, 3, 4, 5, 7, 8}) tapItem(item);
    closeScroll();
    h->restart();
    // The harness's own boot, not the fixture's, which would build a new harness with new settings
    // and lose the file under test.
    h->boot();
    // Taken after the restart, so it refers to the new app, whose values can only come from the
    // file.
    const AppState& state = h->state();
    EXPECT_FALSE(state.TercoSettings.stMusica());
    EXPECT_FALSE(state.TercoSettings.stVibraCall());
    EXPECT_FALSE(state.TercoSettings.stNarrador());
    EXPECT_TRUE(state.TercoSettings.stJaculatoria());
    EXPECT_EQ(state.TercoSettings.idMusica(), 0);
    EXPECT_EQ(state.TercoSettings.tpRosario(), 4);
    EXPECT_TRUE(state.TercoSettings.boolOr(settingsKeys::LADAINHA, false));
    EXPECT_TRUE(h->audio().eventsOf(engine::AudioEvent::Kind::play).empty()) << "no music";
    EXPECT_TRUE(shown(h->find("postit")));

    pergaminhoSetting& scroll = open();
    // The same seven changes as seen on the switches: music, vibration and narrator off,
    // ejaculations, track 0, full rosary and litany on. Item 6 is off because 5 is on.
    const bool on[] = {false, false, false, true, true, false, true, true};
    for (int item = 1; item <= 8; ++item) EXPECT_EQ(scroll.labelItem(item)->switchItem()->isOn(), on[item - 1]) << item;
}

}  // namespace
}  // namespace terco
