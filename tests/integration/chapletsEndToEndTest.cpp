// Each of the four chaplets, reached the way a user reaches it: the
// chaplet-kind button, the kind's radio item, the chooser rolled up, Start.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "content/chapletSequence.hpp"
#include "engine/audio/soundDuration.hpp"
#include "ui/chapletKind.hpp"
#include "support/runApp.hpp"

namespace terco {
namespace {

using testing::differingPixels;
using testing::looksLikeButtonPaper;

// Taps on the home screen of a 1080 x 1920 screen without insets.
std::string chooseKind(int kind) {
    const int switchY = 242 + 135 * kind;  // the kind's radio switch on the open chooser
    return "tap 112 79\n"                  // the chaplet-kind button
           "wait 2000\n"
           "tap 842 " + std::to_string(switchY) + "\n"
           "wait 300\n"
           "tap 540 1810\n"                // the bottom roller rolls it up
           "wait 1500\n";
}

std::string settingsWith(int kind, bool narrator) {
    return nlohmann::json{{"VERSION", 135}, {"IDIOMA", 1}, {"TIPO_TERCO", kind}, {"NARRADOR", narrator}}.dump();
}

// The lines "scene NAME" of the log, in order, must include these.
void expectScenes(const std::string& log, const std::vector<std::string>& scenes) {
    std::size_t at = 0;
    for (const std::string& scene : scenes) {
        at = log.find("scene " + scene + "\n", at);
        ASSERT_NE(at, std::string::npos) << scene << "\n" << log;
        ++at;
    }
}

class ChapletEndToEnd : public ::testing::TestWithParam<const ChapletKind*> {};

std::string kindName(const ::testing::TestParamInfo<const ChapletKind*>& info) { return info.param->sceneName; }

// Picked by taps from the home screen of another kind, prayed three steps,
// left, continued; then the app is started again and continued once more.
TEST_P(ChapletEndToEnd, PickedPrayedLeftAndContinuedAtTheSamePrayer) {
    const ChapletKind& kind = *GetParam();
    testing::TempFolder work;
    work.write("TercoSettings.json", settingsWith(kind.tipoTerco % 4 + 1, false));
    const std::string script =
        "wait 2500\n" + chooseKind(kind.tipoTerco) + testing::startThreeStepsBackAndContinue(work) + "quit\n";
    auto result = testing::runHeadless(work, script, {"--now", "2026-12-24 16:00"});
    ASSERT_EQ(result.exitCode, 0) << result.log;
    expectScenes(result.log, {"mainScene", kind.sceneName, "mainScene", kind.sceneName});

    const auto saved = nlohmann::json::parse(work.read("TercoSettings.json"), nullptr, false);
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["INDEX"], 3) << "three steps prayed";
    EXPECT_EQ(saved["TIPO_TERCO"], kind.tipoTerco);

    // The app started again offers Continue and opens the same prayer.
    testing::TempFolder again;
    again.write("TercoSettings.json", work.read("TercoSettings.json"));
    const std::string restart = "wait 2500\ntap 540 600\nwait 1800\nshot " + again.file("after.png") + "\nquit\n";
    auto second = testing::runHeadless(again, restart, {"--now", "2026-12-24 16:10"});
    ASSERT_EQ(second.exitCode, 0) << second.log;
    expectScenes(second.log, {"mainScene", kind.sceneName});

    testing::Picture step1(work.file("step1.png")), before(work.file("before.png")), home(work.file("home.png"));
    testing::Picture after(work.file("after.png")), restarted(again.file("after.png"));
    ASSERT_TRUE(step1.ok() && before.ok() && home.ok() && after.ok() && restarted.ok());
    EXPECT_TRUE(looksLikeButtonPaper(home.at(270, 300))) << "no Continue button";
    // The prayer's first lines, clear of the tools panel on the right and of
    // the roses, which only ever fall from where they start.
    const int text[] = {120, 150, 840, 280};
    const int moved = differingPixels(step1, before, text[0], text[1], text[2], text[3]);
    EXPECT_GT(moved, 500) << "the first and the fourth prayer look alike: the checks below would prove nothing";
    EXPECT_LT(differingPixels(before, after, text[0], text[1], text[2], text[3]), moved / 20);
    EXPECT_LT(differingPixels(before, restarted, text[0], text[1], text[2], text[3]), moved / 20);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ChapletEndToEnd, ::testing::ValuesIn(chapletKinds::all), kindName);

// App time the narrator needs for a whole chaplet, with room to spare: every
// recording of its Portuguese list (the longest mystery set's for the
// rosary), the pause before each, and the end sequence.
double narratedMs(int kind) {
    double longest = 0;
    for (int dia = 2; dia <= 5; ++dia) {
        content::SequenceOptions options;
        options.dia = dia;
        double total = 0;
        for (const content::PrayerStep& step : content::buildSequence(kind, options))
            if (step.audio)
                total += engine::soundFileDurationMs(std::string(TERCO_ASSET_ROOT) + "/" + *step.audio).value_or(0) + 300;
        longest = std::max(longest, total);
    }
    return 1.1 * longest + 15000;
}

class ChapletNarrated : public ::testing::TestWithParam<const ChapletKind*> {};

// One touch starts it; the narration carries it to its end, which leaves
// INDEX at 0, so the home screen then offers no Continue.
TEST_P(ChapletNarrated, OneTouchAndTheNarratorPraysItToItsEnd) {
    const ChapletKind& kind = *GetParam();
    testing::TempFolder work;
    work.write("TercoSettings.json", settingsWith(kind.tipoTerco, true));
    const double wait = narratedMs(kind.tipoTerco);
    ASSERT_GT(wait, 60000) << "the recordings are missing";
    const std::string script = "wait 2500\ntap 540 360\n"  // Start
                               "wait 2800\ntap 540 870\n"   // after the spin: the first prayer
                               "wait " + std::to_string(static_cast<long>(wait)) + "\n"
                               "tap 60 60\nwait 3000\n"
                               "shot " + work.file("home.png") + "\n"
                               "quit\n";
    auto result = testing::runHeadless(work, script, {"--now", "2026-12-24 16:00"});
    ASSERT_EQ(result.exitCode, 0) << result.log;
    expectScenes(result.log, {"mainScene", kind.sceneName, "mainScene"});
    const auto saved = nlohmann::json::parse(work.read("TercoSettings.json"), nullptr, false);
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["INDEX"], 0);
    testing::Picture home(work.file("home.png"));
    ASSERT_TRUE(home.ok());
    EXPECT_FALSE(looksLikeButtonPaper(home.at(270, 300))) << "Continue is offered: the chaplet did not end";
}

INSTANTIATE_TEST_SUITE_P(Kinds, ChapletNarrated, ::testing::ValuesIn(chapletKinds::all), kindName);

}  // namespace
}  // namespace terco
