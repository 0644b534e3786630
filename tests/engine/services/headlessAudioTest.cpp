/*
 * Drives a silent audio player with a hand-set clock, so that a play of a 1000 ms recording can be
 * followed to its end without waiting for it. The player reads the time through a function over
 * nowMs, and advanceTo sets that time and then calls update with it. Completion handlers append to
 * results, which shows both whether a play was reported and with which value. Stopped, replaced
 * and disposed plays are looked at only after a further advanceTo, since the report comes from
 * update.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/audio/headlessAudio.hpp"
#include "engine/core/log.hpp"
#include "fixtures.hpp"

namespace engine {
namespace {

using Kind = AudioEvent::Kind;

// A 1000 ms recording (exact: the file carries LAME's gapless header).
constexpr const char* oneSecond = "tone1000_mpeg1_cbr.mp3";

class HeadlessAudioTest : public ::testing::Test {
protected:
    // The lambda reads nowMs each time it is called, so a play is timed from wherever the test has
    // last set the clock.
    HeadlessAudioTest() : audio(log, testing::fixturesFolder(), [this] { return nowMs; }) { log.setEcho(false); }

    // The clock is set before update runs, so a handler that starts a play from inside update
    // already sees the new time.
    void advanceTo(double ms) {
        nowMs = ms;
        audio.update(ms);
    }

    // Plays with a completion handler that records what it is told.
    int playRecorded(SoundId sound, int channel, int loops = 0) {
        PlayOptions options;
        options.channel = channel;
        options.loops = loops;
        // Plays on different channels share this one list, so a test tells them apart only by
        // order and value.
        options.onComplete = [this](bool completed) { results.push_back(completed); };
        return audio.play(sound, options);
    }

    // Members are constructed in the order they are declared, so log and nowMs must stay above
    // audio, whose constructor is given both the log and the clock that reads nowMs.
    Log log;
    double nowMs = 0;
    HeadlessAudio audio;
    std::vector<bool> results;
};

// Started at 100, the play is due to end at 1100. The checks stand 1 ms to either side because the
// length itself is accepted within 0.5 ms. The jump to 5000 shows that the handler is not called a
// second time.
TEST_F(HeadlessAudioTest, PlayCompletesOnceAtTheRecordingsEnd) {
    SoundId sound = audio.loadStream(oneSecond);
    ASSERT_NE(sound, 0);
    EXPECT_NEAR(audio.durationMs(sound), 1000.0, 0.5);

    advanceTo(100);
    ASSERT_EQ(playRecorded(sound, 2), 2);
    advanceTo(1099);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(audio.isPlaying(2));

    advanceTo(1101);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(audio.isPlaying(2));
    advanceTo(5000);
    EXPECT_EQ(results, std::vector<bool>{true});
}

// The end is the length divided by the speed: 1000 / 0.85 is about 1176.5 ms and 1000 / 1.15 about
// 869.6 ms. Speed 9 is held to 2, which gives 500 ms, and speed 0 to 0.5, which gives 2000 ms.
TEST_F(HeadlessAudioTest, ASpeedOtherThanOneEndsThePlaySoonerOrLater) {
    const struct {
        double speed;
        double endMs;
    } cases[] = {{0.85, 1000.0 / 0.85}, {1.15, 1000.0 / 1.15}, {9.0, 500.0}, {0.0, 2000.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        results.clear();
        // Each case starts again from time 0, so endMs can be used directly as a clock time.
        nowMs = 0;
        SoundId sound = audio.loadSound(oneSecond);
        PlayOptions options;
        options.channel = 2;
        options.speed = c.speed;  // outside 0.5..2 it is held to the range
        options.onComplete = [this](bool completed) { results.push_back(completed); };
        ASSERT_EQ(audio.play(sound, options), 2);
        // A length that is off by 0.5 ms grows to 1 ms at speed 0.5, which still fits in this 2 ms
        // margin.
        advanceTo(c.endMs - 2);
        EXPECT_TRUE(results.empty());
        advanceTo(c.endMs + 2);
        EXPECT_EQ(results, std::vector<bool>{true});
        audio.dispose(sound);
    }
}

TEST_F(HeadlessAudioTest, StopAndReplacementReportFalseOnceAndNeverTrueLater) {
    SoundId sound = audio.loadSound(oneSecond);
    playRecorded(sound, 2);
    advanceTo(300);
    audio.stop(2);
    EXPECT_TRUE(results.empty()) << "delivered from update, not inside stop()";
    advanceTo(316);
    EXPECT_EQ(results, std::vector<bool>{false});

    results.clear();
    playRecorded(sound, 2);  // at 316, ends at 1316
    advanceTo(800);
    playRecorded(sound, 2);  // replaces it, ends at 1800
    // The replaced play would have ended at 1316, so at 1400 a leftover end would show up as an
    // extra true.
    advanceTo(1400);
    EXPECT_EQ(results, std::vector<bool>{false}) << "the first play was replaced, not completed";
    advanceTo(1800);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    audio.stop(2);
    advanceTo(2000);
    EXPECT_EQ(results, (std::vector<bool>{false, true})) << "stopping a silent channel reports nothing";
}

// At 400 there are 600 ms left. The pause lasts until 10000, so the end moves to 10600, however
// long the channel was held.
TEST_F(HeadlessAudioTest, PauseHoldsTheRemainingTime) {
    SoundId sound = audio.loadSound(oneSecond);
    playRecorded(sound, 2);
    advanceTo(400);
    audio.pause(2);
    EXPECT_TRUE(audio.isPaused(2));
    advanceTo(10000);
    EXPECT_TRUE(results.empty());
    audio.resume(2);
    advanceTo(10599);
    EXPECT_TRUE(results.empty());
    advanceTo(10600);
    EXPECT_EQ(results, std::vector<bool>{true});
}

// A window that has nothing to draw sleeps until the next end it is told of:
// the earliest running play's, not a paused one's nor an endless loop's.
TEST_F(HeadlessAudioTest, TheNextEndIsTheEarliestRunningPlaysEnd) {
    const double none = std::numeric_limits<double>::infinity();
    SoundId sound = audio.loadSound(oneSecond);
    EXPECT_EQ(audio.nextEndMs(), none);
    playRecorded(sound, 1, -1);
    EXPECT_EQ(audio.nextEndMs(), none) << "looping forever";
    advanceTo(200);
    playRecorded(sound, 2);
    advanceTo(500);
    playRecorded(sound, 3);
    // Channel 2 began at 200 and ends at 1200, channel 3 began at 500 and ends at 1500.
    EXPECT_NEAR(audio.nextEndMs(), 1200, 0.5);
    audio.pause(2);
    EXPECT_NEAR(audio.nextEndMs(), 1500, 0.5);
    advanceTo(1500);
    EXPECT_EQ(audio.nextEndMs(), none) << "the paused play waits for its resume";
    audio.resume(2);
    // Paused at 500 with 700 ms left and resumed at 1500, channel 2 now ends at 2200.
    EXPECT_NEAR(audio.nextEndMs(), 2200, 0.5);
}

// loops counts the repeats after the first pass, so 2 means three passes and 3000 ms, while -1
// repeats without end.
TEST_F(HeadlessAudioTest, LoopsMultiplyTheLengthAndForeverNeverEnds) {
    SoundId sound = audio.loadStream(oneSecond);
    playRecorded(sound, 1, -1);
    playRecorded(sound, 3, 2);
    advanceTo(2999);
    EXPECT_TRUE(results.empty());
    advanceTo(3000);
    EXPECT_EQ(results, std::vector<bool>{true});
    advanceTo(1e9);
    EXPECT_TRUE(audio.isPlaying(1));
    EXPECT_EQ(results.size(), 1u);
}

// Rewound at 900, the play ends at 1900. The check at 1500 would catch a rewind that kept the old
// end at 1000.
TEST_F(HeadlessAudioTest, RewindStartsTheWholeLengthOver) {
    SoundId sound = audio.loadSound(oneSecond);
    playRecorded(sound, 2);
    advanceTo(900);
    audio.rewind(2);
    advanceTo(1500);
    EXPECT_TRUE(results.empty());
    advanceTo(1900);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(HeadlessAudioTest, MissingFileIsLoggedOnceAndPlaysNothing) {
    EXPECT_EQ(audio.loadSound("audio/missing.mp3"), 0);
    EXPECT_EQ(audio.loadStream("audio/missing.mp3"), 0);
    EXPECT_EQ(audio.loadSound("make_fixtures.sh"), 0) << "not a recording";
    int mentions = 0;
    // Adds one for each line that holds the path. The path was tried both as a sound and as a
    // stream, so a count of 1 shows that the two kinds of load share the "already logged" memory.
    for (const std::string& line : log.lines()) mentions += line.find("audio/missing.mp3") != std::string::npos;
    EXPECT_EQ(mentions, 1);
    EXPECT_TRUE(log.contains("make_fixtures.sh"));

    // Neither 0, the result of a failed load, nor an id that was not handed out can be played. A
    // refused play does not call its handler, not even with false.
    EXPECT_EQ(playRecorded(0, 2), 0);
    EXPECT_EQ(playRecorded(12345, 2), 0);
    advanceTo(5000);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(audio.eventsOf(Kind::play).empty());
}

// Real channels run from 1 to channelCount. That leaves 0 free to mean "choose one" as an argument
// and "refused" as a result.
TEST_F(HeadlessAudioTest, ChannelZeroPicksAFreeChannelAndOutOfRangeRefuses) {
    SoundId sound = audio.loadSound(oneSecond);
    EXPECT_EQ(playRecorded(sound, 0), 1);
    EXPECT_EQ(playRecorded(sound, 0), 2);
    EXPECT_EQ(playRecorded(sound, Audio::channelCount + 1), 0);
    EXPECT_EQ(playRecorded(sound, -1), 0);
    for (int c = 3; c <= Audio::channelCount; ++c) playRecorded(sound, c);
    EXPECT_EQ(playRecorded(sound, 0), 0) << "every channel busy";
}

// The cut-off play is told false by the next update, and from then on the id is dead: it cannot be
// played and its length reads 0.
TEST_F(HeadlessAudioTest, DisposingAPlayingSoundStopsIt) {
    SoundId sound = audio.loadSound(oneSecond);
    playRecorded(sound, 2);
    audio.dispose(sound);
    advanceTo(16);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(playRecorded(sound, 2), 0);
    EXPECT_EQ(audio.durationMs(sound), 0);
}

TEST_F(HeadlessAudioTest, AHandlerMayStartTheNextPlay) {
    // The narration's handler starts the next step from inside its own
    // completion; the chain must keep running on the clock.
    SoundId sound = audio.loadSound(oneSecond);
    int finished = 0;
    // The lambda refers to next itself, so each play it starts carries the same handler. The
    // variable has to outlive the updates that may call it.
    std::function<void(bool)> next = [&](bool completed) {
        if (!completed) return;
        ++finished;
        PlayOptions options;
        options.channel = 2;
        options.onComplete = next;
        audio.play(sound, options);
    };
    PlayOptions options;
    options.channel = 2;
    options.onComplete = next;
    audio.play(sound, options);
    // Steps are about 16.7 ms. If each play starts at the update that noticed the previous end,
    // every hand-over can lose up to one step, so nine ends in 10 seconds are accepted as well as
    // ten.
    for (double t = 0; t <= 10000; t += 1000.0 / 60) advanceTo(t);
    EXPECT_GE(finished, 9);
    EXPECT_LE(finished, 10);
}

TEST_F(HeadlessAudioTest, EventLogRecordsWhatTheAppAskedFor) {
    SoundId music = audio.loadStream(oneSecond);
    advanceTo(50);
    audio.setVolume(1, 0.1);
    PlayOptions options;
    options.channel = 1;
    options.loops = -1;
    options.fadeInMs = 2000;
    audio.play(music, options);
    audio.pause(1);
    audio.resume(1);
    audio.stop(1);
    // Lets the stopped play report its end, which is why complete comes last in the list and
    // carries false.
    advanceTo(60);

    std::vector<Kind> kinds;
    for (const AudioEvent& e : audio.events()) kinds.push_back(e.kind);
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::loadStream, Kind::volume, Kind::play, Kind::pause, Kind::resume,
                                        Kind::stop, Kind::complete}));
    AudioEvent play = audio.eventsOf(Kind::play).at(0);
    EXPECT_EQ(play.path, oneSecond);
    EXPECT_EQ(play.channel, 1);
    EXPECT_EQ(play.loops, -1);
    EXPECT_EQ(play.fadeInMs, 2000);
    EXPECT_EQ(play.atMs, 50);
    EXPECT_DOUBLE_EQ(audio.eventsOf(Kind::volume).at(0).volume, 0.1);
    // The volume was set while the channel was silent, and it outlasts the play, pause and stop
    // that followed.
    EXPECT_DOUBLE_EQ(audio.volume(1), 0.1);
    EXPECT_FALSE(audio.eventsOf(Kind::complete).at(0).completed);
}

}  // namespace
}  // namespace engine
