// The share of a recording each line gets, the scroll that keeps the spoken
// line in view, and the narration's clock through a pause.
#include <gtest/gtest.h>

#include "prayer/voiceFollow.hpp"

namespace terco {
namespace {

// Builds a layout by hand, so line breaks and heights do not depend on a font.
engine::TextLayoutResult layoutOf(std::vector<std::string> lines, double lineHeight = 68) {
    engine::TextLayoutResult layout;
    for (auto& text : lines) layout.lines.push_back({std::move(text), 800});
    layout.lineHeight = lineHeight;
    layout.height = lineHeight * static_cast<double>(layout.lines.size());
    return layout;
}

TEST(VoiceFollow, LinesShareTheRecordingByWhatThereIsToSayOnThem) {
    // Ten letters; ten letters and a full stop (six more); five letters.
    const auto starts = VoiceFollow::lineStarts(layoutOf({"abcdeabcde", "abcde abcde.", "ãbcdé"}));
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_DOUBLE_EQ(starts[0], 0);
    EXPECT_DOUBLE_EQ(starts[1], 10.0 / 31);
    EXPECT_DOUBLE_EQ(starts[2], 26.0 / 31) << "a letter with an accent counts once";
    // Half of 31 is 15.5, which lies between 10 and 26 and so falls on the second line, index 1.
    EXPECT_EQ(VoiceFollow::lineAt(layoutOf({"abcdeabcde", "abcde abcde.", "ãbcdé"}), 0.5), 1);
}

TEST(VoiceFollow, TheSpokenLineStaysInViewWithTheLinesAheadBelowIt) {
    std::vector<std::string> lines(20, "abcdefghij");
    const auto layout = layoutOf(lines);
    // Twenty lines of 68 make 1360; with one line of slack and less the view of 540, the text can
    // travel 888.
    const double view = 540, travel = layout.height + 68 - view;
    // The bound is a little over 1 so that rounding in the repeated additions cannot drop the last
    // step.
    for (double progress = 0; progress <= 1.0001; progress += 0.05) {
        const double offset = VoiceFollow::offsetFor(layout, progress, travel);
        EXPECT_GE(offset, 0);
        EXPECT_LE(offset, travel);
        const int line = VoiceFollow::lineAt(layout, progress);
        const double top = line * 68 - offset, bottom = top + 68;
        EXPECT_GE(top, 0) << progress;
        EXPECT_LE(bottom, view) << progress;
        // The last three lines do not have three more below them, so they are left out.
        if (line + 3 < 20) {
            EXPECT_LE(bottom + 3 * 68, view) << "three lines ahead in view at " << progress;
        }
    }
    EXPECT_DOUBLE_EQ(VoiceFollow::offsetFor(layout, 0, travel), 0) << "the text starts at its top";
    EXPECT_DOUBLE_EQ(VoiceFollow::offsetFor(layout, 1, travel), travel) << "and ends with its end in view";
}

TEST(VoiceFollow, ATextThatFitsNeverMoves) {
    const auto layout = layoutOf({"abc", "def"});
    EXPECT_DOUBLE_EQ(VoiceFollow::offsetFor(layout, 0.7, 0), 0);
}

// Progress is the time since the start, less the pauses, over the length. At 11500 that is 10500
// less the 5500 paused, or 5000 of 10000. It stays at 1 past the end and is 0 before a start and
// after a stop.
TEST(NarrationClock, APauseHoldsTheProgressAndItsTimeDoesNotCount) {
    NarrationClock clock;
    EXPECT_DOUBLE_EQ(clock.progress(100), 0);
    clock.start(1000, 10000);
    EXPECT_DOUBLE_EQ(clock.progress(3500), 0.25);
    clock.pause(3500);
    EXPECT_DOUBLE_EQ(clock.progress(9000), 0.25);
    clock.resume(9000);
    EXPECT_DOUBLE_EQ(clock.progress(11500), 0.5);
    EXPECT_DOUBLE_EQ(clock.progress(60000), 1);
    clock.stop();
    EXPECT_FALSE(clock.isRunning());
    EXPECT_DOUBLE_EQ(clock.progress(11500), 0);
}

}  // namespace
}  // namespace terco
