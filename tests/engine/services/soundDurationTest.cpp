#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

#include "engine/audio/mp3Duration.hpp"
#include "engine/audio/soundDuration.hpp"
#include "engine/audio/wavDuration.hpp"
#include "fixtures.hpp"

namespace engine {
namespace {

std::string readBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct DurationCase {
    const char* file;
    double lowMs;
    double highMs;
};

// Every fixture is a tone of exactly 1000 ms (400 ms for the last two). With
// LAME's gapless header the length is exact; without any header frame the
// count includes the encoder's delay and last-frame padding, so up to three
// frames (3 x 52 ms at 11.025 kHz) more.
class SoundFileDuration : public ::testing::TestWithParam<DurationCase> {};

TEST_P(SoundFileDuration, MatchesTheEncodedLength) {
    const DurationCase& c = GetParam();
    std::optional<double> ms = soundFileDurationMs(testing::fixture(c.file));
    ASSERT_TRUE(ms.has_value()) << c.file;
    EXPECT_GE(*ms, c.lowMs) << c.file;
    EXPECT_LE(*ms, c.highMs) << c.file;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SoundFileDuration,
                         ::testing::Values(DurationCase{"tone1000_mpeg1_cbr.mp3", 999.5, 1000.5},
                                           DurationCase{"tone1000_mpeg2_vbr_id3.mp3", 999.5, 1000.5},
                                           DurationCase{"tone1000_mpeg25_notag.mp3", 1000.0, 1160.0},
                                           DurationCase{"tone400.mp3", 399.5, 400.5},
                                           DurationCase{"tone400.wav", 399.5, 400.5}));

TEST(Mp3Duration, WithoutTheHeaderFrameCountsEveryFrame) {
    // Dropping the Info frame of a CBR file leaves plain frames: the walk
    // must give the same length plus the encoder delay and padding that the
    // header used to trim (at most two frames of 26 ms).
    std::string bytes = readBytes(testing::fixture("tone1000_mpeg1_cbr.mp3"));
    ASSERT_GT(bytes.size(), 4u);
    const std::size_t firstFrameLength = 144000 * 64 / 44100;  // 64 kbps, no padding bit
    std::optional<double> ms = mp3DurationMs(std::string_view(bytes).substr(firstFrameLength));
    ASSERT_TRUE(ms.has_value());
    EXPECT_GE(*ms, 1000.0);
    EXPECT_LE(*ms, 1000.0 + 3 * 26.2);
}

TEST(Mp3Duration, RejectsWhatIsNotLayerThree) {
    EXPECT_FALSE(mp3DurationMs("").has_value());
    EXPECT_FALSE(mp3DurationMs("ID3").has_value());
    EXPECT_FALSE(mp3DurationMs(std::string(5000, '\xFF')).has_value());
    EXPECT_FALSE(mp3DurationMs(std::string(5000, '\0')).has_value());
    std::string wav = readBytes(testing::fixture("tone400.wav"));
    EXPECT_FALSE(mp3DurationMs(wav.substr(0, 44)).has_value());
}

TEST(Mp3Duration, SurvivesCutAndDamagedFiles) {
    // A file cut anywhere, or with bytes overwritten, may give any length up
    // to the whole file's, but must never read out of bounds or report more.
    for (const char* name : {"tone1000_mpeg1_cbr.mp3", "tone1000_mpeg2_vbr_id3.mp3", "tone1000_mpeg25_notag.mp3"}) {
        std::string bytes = readBytes(testing::fixture(name));
        ASSERT_FALSE(bytes.empty());
        for (std::size_t cut = 0; cut < bytes.size(); cut += 7) {
            std::string part = bytes.substr(0, cut);
            std::optional<double> ms = mp3DurationMs(part);
            if (ms) {
                EXPECT_LE(*ms, 1200.0) << name << " cut at " << cut;
            }
        }
        std::mt19937 random(42);
        for (int round = 0; round < 200; ++round) {
            std::string damaged = bytes;
            for (int i = 0; i < 20; ++i)
                damaged[random() % damaged.size()] = static_cast<char>(random());
            // A damaged header frame must not claim more than the file can
            // hold: a wrong length would hold a narrated chaplet for hours.
            std::optional<double> ms = mp3DurationMs(damaged);
            if (ms) {
                EXPECT_LT(*ms, 20000.0) << name;
            }
        }
    }
}

TEST(WavDuration, ClaimedDataLongerThanTheFileCountsWhatIsThere) {
    std::string bytes = readBytes(testing::fixture("tone400.wav"));
    std::optional<double> whole = wavDurationMs(bytes);
    std::optional<double> half = wavDurationMs(bytes.substr(0, 44 + (bytes.size() - 44) / 2));
    ASSERT_TRUE(whole && half);
    EXPECT_NEAR(*half, *whole / 2, 1.0);
}

TEST(SoundFileDuration, MissingFileHasNone) {
    EXPECT_FALSE(soundFileDurationMs(testing::fixture("no_such_file.mp3")).has_value());
    EXPECT_FALSE(soundFileDurationMs(testing::fixturesFolder()).has_value());
}

}  // namespace
}  // namespace engine
