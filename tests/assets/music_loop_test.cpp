// The background tracks loop without end at a low volume under the
// narration: they must stream, last a sensible while, join end to start
// without a click, and be equally loud so that switching tracks does not
// change the volume.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "asset_tree.hpp"
#include "mixer_session.hpp"
#include "named_assets.hpp"

namespace terco::assets_test {
namespace {

std::vector<Sint16> decodedSamples(const std::string& path) {
    ChunkPtr chunk(Mix_LoadWAV(assetFile(path).c_str()));
    if (!chunk) return {};
    const auto* first = reinterpret_cast<const Sint16*>(chunk->abuf);
    return std::vector<Sint16>(first, first + chunk->alen / sizeof(Sint16));
}

double rmsOf(const std::vector<Sint16>& samples) {
    double sum = 0;
    for (Sint16 s : samples) sum += static_cast<double>(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / samples.size());
}

struct Seam {
    int jump = 0;          // largest change between the last and the first frame
    int typicalStep = 0;   // 99.9th percentile of frame-to-frame change around the seam
};

Seam measureSeam(const std::vector<Sint16>& samples, int channels, int frequency) {
    const size_t frames = samples.size() / channels;
    const size_t context = std::min(frames / 2, static_cast<size_t>(frequency));
    Seam seam;
    std::vector<int> steps;
    for (int c = 0; c < channels; ++c) {
        auto at = [&](size_t frame) { return static_cast<int>(samples[frame * channels + c]); };
        seam.jump = std::max(seam.jump, std::abs(at(0) - at(frames - 1)));
        for (size_t f = frames - context; f + 1 < frames; ++f) steps.push_back(std::abs(at(f + 1) - at(f)));
        for (size_t f = 0; f + 1 < context; ++f) steps.push_back(std::abs(at(f + 1) - at(f)));
    }
    std::sort(steps.begin(), steps.end());
    seam.typicalStep = steps.empty() ? 0 : steps[static_cast<size_t>(0.999 * (steps.size() - 1))];
    return seam;
}

class BackgroundTrack : public testing::TestWithParam<std::string> {
protected:
    MixerSession mixer;
};

TEST_P(BackgroundTrack, StreamsForOneToThreeMinutes) {
    ASSERT_TRUE(mixer.open()) << mixer.error();
    MusicPtr music(Mix_LoadMUS(assetFile(GetParam()).c_str()));
    ASSERT_NE(music, nullptr) << GetParam() << ": " << Mix_GetError();
    const double seconds = Mix_MusicDuration(music.get());
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 180.0);
}

TEST_P(BackgroundTrack, JoinsItsEndToItsStartWithoutAClick) {
    ASSERT_TRUE(mixer.open()) << mixer.error();
    std::vector<Sint16> samples = decodedSamples(GetParam());
    ASSERT_GT(samples.size(), static_cast<size_t>(mixer.frequency() * mixer.channels() * 4)) << Mix_GetError();
    Seam seam = measureSeam(samples, mixer.channels(), mixer.frequency());
    // A sounding note cut at the loop point jumps by several times the
    // music's own steepest motion; a seamless loop stays within it.
    EXPECT_LE(seam.jump, std::max(3 * seam.typicalStep, 64))
        << "jump " << seam.jump << " against a typical step of " << seam.typicalStep;
}

INSTANTIATE_TEST_SUITE_P(Tree, BackgroundTrack, testing::ValuesIn(backgroundTracks()),
                         [](const testing::TestParamInfo<std::string>& info) { return testNameFor(info.param); });

TEST(BackgroundTracks, AreEquallyLoud) {
    MixerSession mixer;
    ASSERT_TRUE(mixer.open()) << mixer.error();
    std::vector<double> levels;
    for (const std::string& path : backgroundTracks()) {
        const double rms = rmsOf(decodedSamples(path));
        ASSERT_GT(rms, 0) << path << " is silent or does not decode";
        levels.push_back(20 * std::log10(rms / 32768.0));
    }
    const auto [quietest, loudest] = std::minmax_element(levels.begin(), levels.end());
    EXPECT_LE(*loudest - *quietest, 1.5) << "loudness differs by " << *loudest - *quietest << " dB";
}

}  // namespace
}  // namespace terco::assets_test
