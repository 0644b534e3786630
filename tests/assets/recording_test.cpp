// Narration recordings must decode with the app's decoder and last like a
// spoken prayer: an empty or truncated file would advance the chaplet at
// once, a runaway one would stall it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "asset_tree.hpp"
#include "mixer_session.hpp"
#include "named_assets.hpp"

namespace terco::assets_test {
namespace {

constexpr double kShortestNarrationSeconds = 0.5;
constexpr double kLongestNarrationSeconds = 120.0;

// Empty when the recording is fine, otherwise what is wrong with it.
std::string narrationFault(const MixerSession& mixer, const std::string& path) {
    if (!std::filesystem::is_regular_file(assetFile(path))) return path + " is missing";
    ChunkPtr chunk(Mix_LoadWAV(assetFile(path).c_str()));
    if (!chunk) return path + " does not decode: " + Mix_GetError();
    const double seconds = mixer.seconds(*chunk);
    if (seconds <= kShortestNarrationSeconds || seconds >= kLongestNarrationSeconds)
        return path + " lasts " + std::to_string(seconds) + " s";
    return "";
}

class NamedNarration : public testing::TestWithParam<std::string> {
protected:
    MixerSession mixer;
};

TEST_P(NamedNarration, DecodesToASpokenLength) {
    ASSERT_TRUE(mixer.open()) << mixer.error();
    EXPECT_EQ(narrationFault(mixer, GetParam()), "");
}

INSTANTIATE_TEST_SUITE_P(Tree, NamedNarration, testing::ValuesIn(namedNarration()),
                         [](const testing::TestParamInfo<std::string>& info) { return testNameFor(info.param); });

TEST(ContentNarration, EveryRecordingTheContentListsDecodesToASpokenLength) {
    if (!contentToolBuilt()) GTEST_SKIP() << "terco-content is not part of this build";
    std::string error;
    auto entries = narrationFromContentTool(error);
    ASSERT_TRUE(entries) << error;
    ASSERT_FALSE(entries->empty());
    MixerSession mixer;
    ASSERT_TRUE(mixer.open()) << mixer.error();
    std::map<std::string, std::string> textOf;
    for (const NarrationEntry& entry : *entries) {
        auto [known, inserted] = textOf.emplace(entry.audio, entry.text);
        if (!inserted) {
            // One recording can only speak one text.
            EXPECT_EQ(known->second, entry.text) << entry.audio << " is listed with two texts";
            continue;
        }
        EXPECT_EQ(entry.audio.rfind("assets/audio/", 0), 0u) << entry.audio << " is outside assets/audio/";
        EXPECT_EQ(narrationFault(mixer, entry.audio), "");
    }
}

}  // namespace
}  // namespace terco::assets_test
