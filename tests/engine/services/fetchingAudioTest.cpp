// Recordings fetched when first needed: a play waits for its file, starts
// when it comes, stands in as silence of the recording's length when it
// cannot be had, and a reply after its sound is gone starts nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>

#include "engine/audio/fetchingAudio.hpp"
#include "engine/audio/recordingLengths.hpp"
#include "engine/core/log.hpp"
#include "engine/net/assetFiles.hpp"
#include "fixtures.hpp"
#include "support/tempFolder.hpp"

namespace engine {
namespace {

using Kind = AudioEvent::Kind;

constexpr const char* recording = "assets/audio/step.mp3";  // 1000 ms once it is here
// Deliberately unequal to the file's real 1000 ms, so a test can tell which of the two lengths was
// used.
constexpr double builtLengthMs = 1234;

// A page's files under the test's control: what is asked for waits until
// the test answers it.
class PageFilesDouble : public AssetFiles {
public:
    explicit PageFilesDouble(std::filesystem::path root) : root_(std::move(root)) {}

    // Looks at the disk, so a file counts as here as soon as it is copied in, even before the
    // answer to its fetch has been delivered.
    bool has(const std::string& path) const override { return std::filesystem::exists(root_ / path); }
    void fetch(const std::string& path, Arrived arrived, const void* owner) override {
        asked.push_back(path);
        waiting_.push_back({path, std::move(arrived), owner});
    }
    // Only noted down: a prefetch has no callback and gets no answer.
    void prefetch(const std::string& path) override { prefetched.push_back(path); }
    bool sceneFilesHere() const override { return true; }
    // Even though the files are here, the callback is queued and runs at the next update(), not
    // inside this call.
    void whenSceneFilesHere(Arrived arrived, const void* owner) override { answers_.push(std::move(arrived), true, owner); }
    void cancelOwnedBy(const void* owner) override {
        // An owner's request may still be waiting or may already be answered but undelivered, so
        // both places must be cleared. Otherwise a callback could run for an owner that is gone.
        std::erase_if(waiting_, [owner](const Request& r) { return r.owner == owner; });
        answers_.cancelOwnedBy(owner);
    }
    void update() override { answers_.deliver(); }
    bool hasUndelivered() const override { return !answers_.empty(); }

    // The file comes in (copied into place) or cannot be had.
    void answer(const std::string& path, bool here) {
        // The copy comes before the answer is queued, so has() is already true when the callback
        // runs. copy_file throws if the target exists, so a path can be answered as here only once
        // per folder.
        if (here) {
            std::filesystem::create_directories((root_ / path).parent_path());
            std::filesystem::copy_file(testing::fixture("tone1000_mpeg1_cbr.mp3"), root_ / path);
        }
        // Requests for the same path are answered together. erase() returns the next element, so
        // the iterator is stepped by hand only when an entry is kept.
        for (auto it = waiting_.begin(); it != waiting_.end();) {
            if (it->path != path) {
                ++it;
                continue;
            }
            // Nothing is called back yet; the waiting play hears of it at the next update().
            answers_.push(std::move(it->arrived), here, it->owner);
            it = waiting_.erase(it);
        }
    }

    std::vector<std::string> asked, prefetched;

private:
    struct Request {
        std::string path;
        Arrived arrived;
        const void* owner;
    };
    std::filesystem::path root_;
    std::vector<Request> waiting_;
    CompletionQueue answers_;
};

// An audio layer over the silent backend, on a test clock.
struct Rig {
    Rig() : files(folder.path()) {
        log.setEcho(false);
        // The clock callbacks capture this, so a Rig must stay where it was built and not be
        // copied or moved.
        auto inner = std::make_unique<HeadlessAudio>(log, folder.path().string(), [this] { return nowMs; });
        // The pointer is taken before ownership moves into the fetching layer. It lets a test see
        // what really reached the backend, and lives as long as audio does.
        device = inner.get();
        audio = std::make_unique<FetchingAudio>(std::move(inner), files, RecordingLengths{{recording, builtLengthMs}},
                                                log, [this] { return nowMs; });
    }

    void advanceTo(double ms) {
        // Runs a frame at the current time before stepping 10 ms on, and the last step is cut to
        // land exactly on ms: from 0 to 25 the frames fall at 0, 10, 20 and 25. If ms is not ahead
        // of the clock, one frame still runs.
        for (; nowMs < ms; nowMs = std::min(ms, nowMs + 10)) frame();
        frame();
    }
    void frame() {
        // Files go first, so a file delivered in this frame is known to the audio layer when it
        // updates.
        files.update();
        audio->update(nowMs);
    }
    int playOnNarration(SoundId sound) {
        PlayOptions options;
        options.channel = 2;
        // This is the owner that cancelOwnedBy(&t) names later on.
        options.owner = this;
        options.onComplete = [this](bool completed) { ends.push_back({nowMs, completed}); };
        return audio->play(sound, options);
    }
    // Plays seen by the inner backend only; one still waiting for its file is not among them.
    std::vector<AudioEvent> devicePlays() const { return device->eventsOf(Kind::play); }

    struct End {
        double atMs;
        bool completed;
    };
    // Member order matters: files is built from the folder's path, and audio refers to files, log
    // and nowMs. Being declared after them, audio is destroyed before them.
    testsupport::TempFolder folder;
    Log log;
    double nowMs = 0;
    PageFilesDouble files;
    HeadlessAudio* device = nullptr;
    std::unique_ptr<FetchingAudio> audio;
    std::vector<End> ends;
};

// The file already here, arriving during the play's wait, or never: when
// the voice starts and when its end is told.
TEST(FetchingAudioTest, APlayStartsWhenItsFileIsHereAndEndsAfterTheRecording) {
    struct Case {
        const char* name;
        double arrivesAtMs;  // < 0: here before the load
        bool here;
        double startsAtMs;   // on the device; < 0: never
        double endsAtMs;
    };
    // The play is asked for at 100. It ends 1000 ms after its start when the file is had, at 1100
    // or 1400. When the file cannot be had, the built length runs from the moment of the refusal,
    // not from the play: 400 + 1234 = 1634.
    const Case cases[] = {
        {"already here", -1, true, 100, 1100},
        {"arrives late", 400, true, 400, 1400},
        {"cannot be fetched", 400, false, -1, 400 + builtLengthMs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig t;
        if (c.arrivesAtMs < 0) t.files.answer(recording, true);
        t.advanceTo(100);
        const SoundId sound = t.audio->loadSound(recording);
        ASSERT_NE(sound, 0);
        EXPECT_TRUE(t.files.asked.empty()) << "a load alone fetches nothing";
        ASSERT_EQ(t.playOnNarration(sound), 2);
        EXPECT_EQ(t.files.asked.size(), c.arrivesAtMs < 0 ? 0u : 1u);
        // A play that waits for its file already counts as playing, so callers see no gap.
        EXPECT_TRUE(t.audio->isPlaying(2));
        if (c.arrivesAtMs >= 0) {
            // The answer is given at 390 and delivered by the next frame, still at 390. The
            // tolerances below leave room for those 10 ms.
            t.advanceTo(c.arrivesAtMs - 10);
            EXPECT_TRUE(t.devicePlays().empty()) << "the voice waits for its file";
            t.files.answer(recording, c.here);
        }
        t.advanceTo(c.endsAtMs - 20);
        EXPECT_TRUE(t.ends.empty());
        EXPECT_TRUE(t.audio->isPlaying(2));
        t.advanceTo(c.endsAtMs + 20);
        ASSERT_EQ(t.ends.size(), 1u);
        EXPECT_TRUE(t.ends[0].completed);
        EXPECT_NEAR(t.ends[0].atMs, c.endsAtMs, 20);
        EXPECT_FALSE(t.audio->isPlaying(2));
        const auto plays = t.devicePlays();
        if (c.startsAtMs < 0) {
            EXPECT_TRUE(plays.empty());
            // Without the file the built length is all there is to report; once the file is here,
            // its own length replaces it, about 1000 instead of 1234.
            EXPECT_DOUBLE_EQ(t.audio->durationMs(sound), builtLengthMs);
        } else {
            ASSERT_EQ(plays.size(), 1u);
            EXPECT_NEAR(plays[0].atMs, c.startsAtMs, 10);
            EXPECT_EQ(plays[0].channel, 2);
            EXPECT_NEAR(t.audio->durationMs(sound), 1000, 1);
        }
    }
}

// What happens to a play while its file is on its way, then the file comes.
TEST(FetchingAudioTest, APlayEndedOrDisposedWhileItWaitsNeverStarts) {
    struct Case {
        const char* name;
        std::function<void(Rig&, SoundId)> meanwhile;
        std::vector<bool> told;  // completions heard
    };
    const Case cases[] = {
        {"stopped", [](Rig& t, SoundId) { t.audio->stop(2); }, {false}},
        {"every channel stopped", [](Rig& t, SoundId) { t.audio->stop(0); }, {false}},
        {"its sound disposed (its scene gone)", [](Rig& t, SoundId s) { t.audio->dispose(s); }, {false}},
        {"its owner gone, then its sound", [](Rig& t, SoundId s) {
             // The owner is cancelled first, so the later dispose has no one left to tell. In the
             // other cases the end is told once, as not completed.
             t.audio->cancelOwnedBy(&t);
             t.audio->dispose(s);
         }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig t;
        const SoundId sound = t.audio->loadSound(recording);
        ASSERT_EQ(t.playOnNarration(sound), 2);
        t.advanceTo(200);
        c.meanwhile(t, sound);
        EXPECT_FALSE(t.audio->isPlaying(2));
        t.advanceTo(300);
        // The file comes in all the same, and the clock then runs well past the recording's
        // length, so a late start would show among the device's plays.
        t.files.answer(recording, true);
        t.advanceTo(3000);
        EXPECT_TRUE(t.devicePlays().empty());
        std::vector<bool> told;
        for (const Rig::End& end : t.ends) told.push_back(end.completed);
        EXPECT_EQ(told, c.told);
    }
}

TEST(FetchingAudioTest, APauseWhileWaitingHoldsThePlayOnceTheFileComes) {
    Rig t;
    const SoundId sound = t.audio->loadSound(recording);
    ASSERT_EQ(t.playOnNarration(sound), 2);
    t.audio->pause(2);
    EXPECT_TRUE(t.audio->isPaused(2));
    t.files.answer(recording, true);
    // Five times the recording's length: had the arriving file started the paused play, its end
    // would have been told by now.
    t.advanceTo(5000);
    EXPECT_TRUE(t.ends.empty());
    EXPECT_TRUE(t.audio->isPaused(2));
    t.audio->resume(2);
    // Resumed at 5000, the whole 1000 ms are still to come, so the end falls near 6000.
    t.advanceTo(6100);
    ASSERT_EQ(t.ends.size(), 1u);
    EXPECT_TRUE(t.ends[0].completed);
}

TEST(FetchingAudioTest, ANewPlayOnTheChannelReplacesOneThatWaits) {
    Rig t;
    // No one waits for this file, so answering only puts it in place.
    t.files.answer("assets/audio/other.mp3", true);
    const SoundId late = t.audio->loadSound(recording);
    const SoundId here = t.audio->loadSound("assets/audio/other.mp3");
    ASSERT_EQ(t.playOnNarration(late), 2);
    ASSERT_EQ(t.playOnNarration(here), 2);
    // The first play has been replaced by now, so its file must start nothing and leave the
    // channel to the other one.
    t.files.answer(recording, true);
    t.advanceTo(1100);
    ASSERT_EQ(t.devicePlays().size(), 1u);
    EXPECT_EQ(t.devicePlays()[0].path, "assets/audio/other.mp3");
    ASSERT_EQ(t.ends.size(), 2u);
    // The replaced play is told of its end before the new one finishes, so it comes first in the
    // list.
    EXPECT_FALSE(t.ends[0].completed);  // the one that waited
    EXPECT_TRUE(t.ends[1].completed);
}

TEST(FetchingAudioTest, OnlyARecordingThatIsNotHereIsAskedForAhead) {
    Rig t;
    t.files.answer("assets/audio/other.mp3", true);
    // Preparing goes through prefetch, not fetch, so it shows up in prefetched.
    t.audio->prepare(recording);
    t.audio->prepare("assets/audio/other.mp3");
    EXPECT_EQ(t.files.prefetched, std::vector<std::string>{recording});
}

TEST(RecordingLengthsTest, OnlyLengthsARecordingCanHaveAreRead) {
    // An unfit entry is dropped by itself and the rest are kept: a negative length, a string, an
    // absurdly large number and an empty path go, while a length of 0 stays.
    const RecordingLengths lengths = recordingLengthsFrom(R"({"lengthsMs": {
        "assets/audio/a.mp3": 1500.5, "assets/audio/b.mp3": -3, "assets/audio/c.mp3": "12",
        "assets/audio/d.mp3": 1e300, "": 5, "assets/audio/e.mp3": 0}})");
    EXPECT_EQ(lengths, (RecordingLengths{{"assets/audio/a.mp3", 1500.5}, {"assets/audio/e.mp3", 0}}));
    // Text that is cut off or has the wrong shape gives an empty table, not an error, so the
    // caller simply has no built lengths.
    for (const char* broken : {"", "[]", "{\"lengthsMs\": []}", "{\"lengthsMs\": {\"a\": 1", "null"})
        EXPECT_TRUE(recordingLengthsFrom(broken).empty()) << broken;
}

}  // namespace
}  // namespace engine
