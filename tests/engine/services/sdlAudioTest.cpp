#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/chunkSpeed.hpp"
#include "engine/audio/sdlAudio.hpp"
#include "engine/core/log.hpp"
#include "fixtures.hpp"

namespace engine {
namespace {

// The real mixer on SDL's dummy driver: it mixes in real time without a
// sound card, so completions arrive from the mixer's own thread.
class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        log.setEcho(false);
        audio = std::make_unique<SdlAudio>(log, testing::fixturesFolder());
        if (!audio->isOpen()) GTEST_SKIP() << "no dummy audio driver";
    }

    PlayOptions recorded(int channel, int loops = 0) {
        PlayOptions options;
        options.channel = channel;
        options.loops = loops;
        options.onComplete = [this](bool completed) { results.push_back(completed); };
        return options;
    }

    // Runs the loop until `count` completions have arrived, for at most a
    // few seconds of real time (the fixtures last 400 ms).
    void pumpUntil(std::size_t count, double maxMs = 5000) {
        auto start = std::chrono::steady_clock::now();
        while (results.size() < count) {
            audio->update(0);
            std::chrono::duration<double, std::milli> waited = std::chrono::steady_clock::now() - start;
            if (waited.count() > maxMs) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    void pumpFor(double ms) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(ms);
        while (std::chrono::steady_clock::now() < end) {
            audio->update(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    Log log;
    std::unique_ptr<SdlAudio> audio;
    std::vector<bool> results;
};

TEST_F(SdlAudioTest, DecodedSoundReportsCompletedAtItsEnd) {
    SoundId sound = audio->loadSound("tone400.wav");
    ASSERT_NE(sound, 0);
    EXPECT_NEAR(audio->durationMs(sound), 400.0, 1.0);
    ASSERT_EQ(audio->play(sound, recorded(2)), 2);
    audio->update(0);
    EXPECT_TRUE(results.empty()) << "a 400 ms sound cannot have ended yet";
    EXPECT_TRUE(audio->isPlaying(2));
    pumpUntil(1);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(audio->isPlaying(2));
}

// A narration played slower or faster lasts 1/speed as long; the recording
// itself is untouched for the next play at its own speed.
TEST_F(SdlAudioTest, ADecodedSoundPlayedAtAnotherSpeedLastsAccordingly) {
    SoundId sound = audio->loadSound("tone400.wav");
    ASSERT_NE(sound, 0);
    for (double speed : {0.8, 1.25}) {
        SCOPED_TRACE(speed);
        Mix_Chunk* source = Mix_LoadWAV(testing::fixture("tone400.wav").c_str());
        ASSERT_NE(source, nullptr);
        Mix_Chunk* changed = chunkAtSpeed(*source, speed);
        ASSERT_NE(changed, nullptr);
        // Within 20 ms: the resampler's filter delay (about 15 ms) is lost at
        // the end, where every recording has a rest of 0.6 s.
        EXPECT_NEAR(400.0 * changed->alen / source->alen, 400.0 / speed, 20.0);
        Mix_FreeChunk(changed);
        Mix_FreeChunk(source);

        results.clear();
        PlayOptions options = recorded(2);
        options.speed = speed;
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(audio->play(sound, options), 2);
        pumpUntil(1);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(results, std::vector<bool>{true});
        EXPECT_GT(took.count(), 400.0 / speed - 60) << "ended early";
    }
    EXPECT_NEAR(audio->durationMs(sound), 400.0, 1.0);
}

TEST_F(SdlAudioTest, StreamReportsCompletedAtItsEndAndItsLengthIsWhatTheDecoderPlays) {
    SoundId stream = audio->loadStream("tone400.mp3");
    ASSERT_NE(stream, 0);
    SoundId decoded = audio->loadSound("tone400.mp3");
    EXPECT_NEAR(audio->durationMs(stream), audio->durationMs(decoded), 2.0);
    ASSERT_EQ(audio->play(stream, recorded(1)), 1);
    pumpUntil(1);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(SdlAudioTest, StopReportsFalseOnceAndTheMixersLaterEndIsIgnored) {
    SoundId sound = audio->loadSound("tone400.wav");
    SoundId stream = audio->loadStream("tone400.mp3");
    audio->play(sound, recorded(2));
    audio->play(stream, recorded(1));
    pumpFor(50);
    audio->stop(2);
    audio->stop(1);
    pumpFor(700);
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_FALSE(audio->isPlaying(1));
    EXPECT_FALSE(audio->isPlaying(2));
}

TEST_F(SdlAudioTest, ReplacementEndsTheOldPlayOnlyAndTheNewOneCompletes) {
    SoundId sound = audio->loadSound("tone400.wav");
    audio->play(sound, recorded(2));
    pumpFor(50);
    audio->play(sound, recorded(2));
    pumpUntil(2);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
}

TEST_F(SdlAudioTest, SecondStreamPlaysBesideTheMusic) {
    // Music loops on channel 1 while a narration stream runs on channel 2:
    // the narration must still end by itself and leave the music playing.
    SoundId music = audio->loadStream("tone400.mp3");
    SoundId narration = audio->loadStream("tone400.mp3");
    audio->setVolume(1, 0.1);
    ASSERT_EQ(audio->play(music, recorded(1, -1)), 1);
    ASSERT_EQ(audio->play(narration, recorded(2)), 2);
    pumpUntil(1);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(audio->isPlaying(1));
    EXPECT_FALSE(audio->isPlaying(2));
}

TEST_F(SdlAudioTest, PausedSoundDoesNotEndUntilResumed) {
    SoundId sound = audio->loadSound("tone400.wav");
    audio->play(sound, recorded(2));
    audio->pause(2);
    pumpFor(700);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(audio->isPaused(2));
    audio->resume(2);
    pumpUntil(1);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(SdlAudioTest, LoadedStreamsHoldNoFileUntilTheyPlay) {
    // Narration loads a stream per step and a long session loads hundreds:
    // with a low limit on open files, loading more streams than the limit
    // must still work, and so must playing the last one.
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    struct rlimit low = saved;
    low.rlim_cur = 128;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    SoundId last = 0;
    for (int i = 0; i < 300; ++i) last = audio->loadStream("tone400.mp3");
    setrlimit(RLIMIT_NOFILE, &saved);
    ASSERT_NE(last, 0);
    ASSERT_EQ(audio->play(last, recorded(2)), 2);
    pumpUntil(1);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(SdlAudioTest, MissingFileGivesNoSoundAndOneLogLine) {
    EXPECT_EQ(audio->loadSound("missing.mp3"), 0);
    EXPECT_EQ(audio->loadStream("missing.mp3"), 0);
    EXPECT_EQ(audio->play(0, recorded(2)), 0);
    int mentions = 0;
    for (const std::string& line : log.lines()) mentions += line.find("missing.mp3") != std::string::npos;
    EXPECT_EQ(mentions, 1);
}

}  // namespace
}  // namespace engine
