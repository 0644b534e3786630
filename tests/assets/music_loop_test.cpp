// The background tracks loop without end at a low volume under the
// narration: they must stream, last a sensible while, be equally loud so
// that switching tracks does not change the volume, and join end to start
// with nothing to hear at the loop point: no gap or fade, no step, the
// start no quieter than the end. The loop point is judged on lame's own
// decoding, which honours the encoder's gapless header, and the app's
// decoder must give the same length, or it would play a gap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "asset_tree.hpp"
#include "mixer_session.hpp"
#include "named_assets.hpp"
#include "support/tempFolder.hpp"

namespace terco::assets_test {
namespace {

struct Pcm {
    int rate = 0, channels = 0;
    std::vector<Sint16> samples;  // interleaved
    std::size_t frames() const { return channels ? samples.size() / channels : 0; }
    Sint16 at(std::size_t frame, int channel) const { return samples[frame * channels + channel]; }
    double seconds() const { return rate ? static_cast<double>(frames()) / rate : 0; }
};

// lame --decode: what the encoder's own decoder makes of the file.
std::optional<Pcm> decodedByLame(const std::string& asset, std::string& error) {
    const ::testsupport::TempFolder scratch;
    const std::filesystem::path wav = scratch.path() / "decoded.wav";
    const std::string command =
        "lame --quiet --decode '" + assetFile(asset).string() + "' '" + wav.string() + "' 2>&1";
    if (std::system(command.c_str()) != 0) {
        error = "lame --decode failed on " + asset;
        return std::nullopt;
    }
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    const bool loaded = SDL_LoadWAV(wav.string().c_str(), &spec, &buffer, &length) != nullptr;
    if (!loaded || spec.format != AUDIO_S16LSB) {
        error = "cannot read lame's decoding of " + asset + ": " + SDL_GetError();
        if (buffer) SDL_FreeWAV(buffer);
        return std::nullopt;
    }
    Pcm pcm;
    pcm.rate = spec.freq;
    pcm.channels = spec.channels;
    const auto* first = reinterpret_cast<const Sint16*>(buffer);
    pcm.samples.assign(first, first + length / sizeof(Sint16));
    SDL_FreeWAV(buffer);
    return pcm;
}

// dBFS of the frames [from, from + count), all channels; frames wrap round
// the loop, so a window may straddle the loop point.
double levelDb(const Pcm& pcm, long from, std::size_t count) {
    const long frames = static_cast<long>(pcm.frames());
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const long frame = ((from + static_cast<long>(i)) % frames + frames) % frames;
        for (int c = 0; c < pcm.channels; ++c) sum += std::pow(pcm.at(frame, c), 2);
    }
    const double rms = std::sqrt(sum / (count * pcm.channels));
    return rms > 0 ? 20 * std::log10(rms / 32768) : -200;
}

double medianLevelDb(const Pcm& pcm, std::size_t window) {
    std::vector<double> levels;
    for (std::size_t from = 0; from + window <= pcm.frames(); from += window)
        levels.push_back(levelDb(pcm, static_cast<long>(from), window));
    std::nth_element(levels.begin(), levels.begin() + levels.size() / 2, levels.end());
    return levels[levels.size() / 2];
}

double rmsOf(const std::vector<Sint16>& samples) {
    double sum = 0;
    for (Sint16 s : samples) sum += static_cast<double>(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / samples.size());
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

TEST_P(BackgroundTrack, LoopsWithoutAGapOrAStep) {
    std::string error;
    const std::optional<Pcm> pcm = decodedByLame(GetParam(), error);
    ASSERT_TRUE(pcm) << error;
    ASSERT_GT(pcm->seconds(), 10.0);
    const long frames = static_cast<long>(pcm->frames());
    const std::size_t ms50 = pcm->rate / 20;
    const double typical = medianLevelDb(*pcm, pcm->rate / 4);

    // No gap or fade: every 50 ms within 3 s of the loop point sounds, as
    // the music does elsewhere, and the first 50 ms are no quieter than the
    // last (no silence at the start, no tail cut off at the end).
    const long around = 3L * pcm->rate;
    double quietest = 0;
    long quietestAt = 0;
    for (long from = -around; from + static_cast<long>(ms50) <= around; from += static_cast<long>(ms50) / 2) {
        const double level = levelDb(*pcm, from, ms50);
        if (from == -around || level < quietest) quietest = level, quietestAt = from;
    }
    EXPECT_GT(quietest, typical - 20) << "near silence " << quietestAt * 1000.0 / pcm->rate
                                      << " ms from the loop point: " << quietest << " dBFS against " << typical;
    const double start = levelDb(*pcm, 0, ms50), end = levelDb(*pcm, frames - static_cast<long>(ms50), ms50);
    EXPECT_GT(start, end - 6) << "the first 50 ms (" << start << " dBFS) after the last (" << end << ")";

    // No step: across the loop point the waveform moves no further than it
    // does between neighbouring samples in the 10 ms either side.
    const long ms10 = pcm->rate / 100;
    for (int c = 0; c < pcm->channels; ++c) {
        int steepest = 0;
        for (long f = frames - ms10; f + 1 < frames; ++f)
            steepest = std::max(steepest, std::abs(pcm->at(f + 1, c) - pcm->at(f, c)));
        for (long f = 0; f + 1 < ms10; ++f) steepest = std::max(steepest, std::abs(pcm->at(f + 1, c) - pcm->at(f, c)));
        const int jump = std::abs(pcm->at(0, c) - pcm->at(frames - 1, c));
        EXPECT_LE(jump, 1.5 * steepest + 16) << "channel " << c << ": the loop point jumps by " << jump
                                             << ", the music around it by at most " << steepest;
    }

    // The app's decoder trims the encoder's delay and padding as lame does.
    ASSERT_TRUE(mixer.open()) << mixer.error();
    MusicPtr music(Mix_LoadMUS(assetFile(GetParam()).c_str()));
    ASSERT_NE(music, nullptr) << Mix_GetError();
    EXPECT_NEAR(Mix_MusicDuration(music.get()), pcm->seconds(), 0.002);
}

INSTANTIATE_TEST_SUITE_P(Tree, BackgroundTrack, testing::ValuesIn(backgroundTracks()),
                         [](const testing::TestParamInfo<std::string>& info) { return testNameFor(info.param); });

TEST(BackgroundTracks, AreEquallyLoud) {
    std::vector<double> levels;
    for (const std::string& path : backgroundTracks()) {
        std::string error;
        const std::optional<Pcm> pcm = decodedByLame(path, error);
        ASSERT_TRUE(pcm) << error;
        const double rms = rmsOf(pcm->samples);
        ASSERT_GT(rms, 0) << path << " is silent";
        levels.push_back(20 * std::log10(rms / 32768.0));
    }
    const auto [quietest, loudest] = std::minmax_element(levels.begin(), levels.end());
    EXPECT_LE(*loudest - *quietest, 1.5) << "loudness differs by " << *loudest - *quietest << " dB";
}

}  // namespace
}  // namespace terco::assets_test
