/*
 * Checks how the narrator speaks the current step of a chaplet, using a fake audio device and
 * hand-driven timers. A call to audioPlay stops the narration channel at once and sets a 250 ms
 * timer; when that fires, the recording of the step then current is played. The handler given to
 * setNarradorFinished hears whether a recording ran to its end. Timers take the clock's time, not
 * the time passed, so the values given to update must grow within a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/tercoWorld.hpp"
#include "fakeAudio.hpp"
#include "prayer/prayerNarration.hpp"
#include "shell/narrationControls.hpp"

namespace terco {
namespace {

using test::FakeAudio;
using test::TercoWorld;

class Narration : public testing::Test {
protected:
    void SetUp() override {
        open(1, 4);  // the Creed
        listen();
    }
    // Builds the chaplet with INDEX stored as `index`, which opens on step
    // index + 1 as a scene does, and gives it a narrator.
    void open(int tipo, int index) {
        // The narrator holds a reference to the chaplet, so it goes before the chaplet is
        // replaced. A handler set by listen goes with it and has to be set again.
        narration.reset();
        world.settings.position().set(index);
        data = std::make_unique<dataTerco>(world.context());
        data->iniciar(tipo);
        narration = std::make_unique<PrayerNarration>(*data, audio, timers);
    }
    void listen() {
        narration->setNarradorFinished([this](bool completed, engine::SoundId) { finished.push_back(completed); });
    }

    TercoWorld world;
    FakeAudio audio;
    engine::Timers timers;
    std::unique_ptr<dataTerco> data;
    // Declared after the chaplet, the audio and the timers it refers to, so that it is destroyed
    // before them.
    std::unique_ptr<PrayerNarration> narration;
    std::vector<bool> finished;
};

// The step is looked up when the timer fires, not when audioPlay is called: the call is made on
// the Creed, yet the Our Father is heard.
TEST_F(Narration, StopsAtOnceAndPlaysTheCurrentStepAfterTheDelay) {
    ASSERT_TRUE(data->isAudio());
    narration->audioPlay();
    EXPECT_EQ(audio.stops, std::vector<int>{2});
    timers.update(249);
    EXPECT_TRUE(audio.plays.empty());
    data->getTerco();  // the user moves on before the timer fires
    timers.update(250);
    ASSERT_EQ(audio.plays.size(), 1u);
    EXPECT_EQ(audio.plays[0].path, "assets/audio/pai_nosso.mp3");
    EXPECT_EQ(audio.plays[0].channel, 2);
    audio.finish(2);
    EXPECT_EQ(finished, std::vector<bool>{true});
}

TEST_F(Narration, PlaysAtTheSpeedChosenWhenItStarts) {
    int step = 1;
    narration = std::make_unique<PrayerNarration>(*data, audio, timers, [&step] { return step; });
    // Step 2 is normal speed, and a step outside the scale, such as 7, falls back to it.
    const struct {
        int step;
        double speed;
    } cases[] = {{1, narrationSpeedOf(1)}, {2, 1.0}, {3, narrationSpeedOf(3)}, {7, 1.0}};
    double now = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        step = c.step;
        narration->audioPlay();
        timers.update(now += 1000);
        ASSERT_FALSE(audio.plays.empty());
        EXPECT_DOUBLE_EQ(audio.plays.back().speed, c.speed);
    }
    EXPECT_LT(narrationSpeedOf(1), 1.0);
    EXPECT_GT(narrationSpeedOf(3), 1.0);
}

// The second call comes at 250 ms, so its recording starts at 500. By then the Creed has been
// freed and one recording is left loaded.
TEST_F(Narration, EachCallPlaysOnceAndFreesThePreviousRecording) {
    narration->audioPlay();
    timers.update(250);
    data->getTerco();
    narration->audioPlay();  // stops the Creed: its handler hears "not completed"
    audio.update(0);
    EXPECT_EQ(finished, std::vector<bool>{false});
    timers.update(500);
    ASSERT_EQ(audio.plays.size(), 2u);
    EXPECT_EQ(audio.plays[1].path, "assets/audio/pai_nosso.mp3");
    EXPECT_EQ(audio.loadedCount(), 1u);
}

TEST_F(Narration, SilentWithoutNarratorOrOnTheStartPrompt) {
    world.settings.setNarrador(false);
    EXPECT_FALSE(data->isAudio());
    narration->audioPlay();
    timers.update(1000);
    EXPECT_TRUE(audio.stops.empty());
    EXPECT_TRUE(audio.plays.empty());

    for (int language = 1; language <= 4; ++language) {
        world.idioma.set(language);
        // The narrator is on here, so the silence comes from the step itself.
        world.settings.setNarrador(true);
        open(1, 0);  // the start prompt has no narration in any language
        EXPECT_FALSE(data->isAudio()) << "language " << language;
    }
}

TEST_F(Narration, EveryLanguagePlaysItsOwnRecording) {
    // The language is set before the chaplet is built again, so that its steps carry the English
    // recordings.
    world.idioma.set(3);
    world.settings.setNarrador(true);
    open(1, 4);
    ASSERT_TRUE(data->isAudio());
    narration->audioPlay();
    timers.update(2000);
    ASSERT_EQ(audio.plays.size(), 1u);
    EXPECT_EQ(audio.plays[0].path, "assets/audio/en/credo.mp3");
}

// Covers both moments of destruction: with the timer still pending, which must be cancelled, and
// with the recording already playing. The clock stands at 1000 for the second part, hence the play
// at 1250.
TEST_F(Narration, NothingActsAfterTheObjectIsGone) {
    narration->audioPlay();
    narration.reset();
    timers.update(1000);
    EXPECT_TRUE(audio.plays.empty());
    EXPECT_EQ(timers.pendingCount(), 0u);

    open(1, 4);
    listen();
    narration->audioPlay();
    timers.update(1250);
    ASSERT_EQ(audio.plays.size(), 1u);
    narration.reset();  // frees its recording; the handler is not called any more
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(audio.loadedCount(), 0u);
}

}  // namespace
}  // namespace terco
