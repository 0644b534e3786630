// Vibration on arriving at bead steps and Glory Be steps.
#include "prayerSceneFixture.hpp"

namespace terco::testing {
namespace {

struct VibrationCase {
    const char* what;
    int index;      // saved INDEX: the step before the one reached
    bool vibrate;   // VIBRAR
    std::vector<double> gaps;  // ms after the first vibration
};

class PrayerSceneVibration : public PrayerSceneTest, public ::testing::WithParamInterface<VibrationCase> {};

// Opens one step before the target, taps once and compares the vibration times that follow with
// the expected pattern.
TEST_P(PrayerSceneVibration, ArrivingForwards) {
    const VibrationCase c = GetParam();
    nlohmann::json settings = freshSettings();
    settings["INDEX"] = c.index;
    settings["VIBRAR"] = c.vibrate;
    settings["NARRADOR"] = false;
    open(settings);
    waitSpin();
    // Only vibrations after this count belong to the tap; any from opening the scene are left out.
    const std::size_t before = vibrations().size();
    tapStep();
    // Opening resumes at INDEX + 1 and the tap adds one more: INDEX 8 opens step 9 and reaches
    // step 10.
    ASSERT_EQ(steps().getIndexAtual(), c.index + 2);
    advance(1000);
    std::vector<double> gaps;
    // Times are taken relative to the first new vibration, so pulses at 5000 and 5300 give {0,
    // 300}. With no new vibration the loop body does not run and vibrations()[before] is not read.
    for (std::size_t i = before; i < vibrations().size(); ++i) gaps.push_back(vibrations()[i] - vibrations()[before]);
    // Must stop the test on a mismatch, since the loop below indexes c.gaps by the positions in
    // gaps.
    ASSERT_EQ(gaps.size(), c.gaps.size()) << c.what;
    for (std::size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], c.gaps[i], 17) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Steps, PrayerSceneVibration,
                         ::testing::Values(VibrationCase{"Glory Be", 8, true, {0, 300}},
                                           VibrationCase{"a Hail Mary bead", 6, true, {0}},
                                           VibrationCase{"a prayer off the beads", 2, true, {}},
                                           VibrationCase{"Glory Be, vibration off", 8, false, {}},
                                           VibrationCase{"bead, vibration off", 6, false, {}}));

TEST_F(PrayerSceneVibration, LightsTheBeadAndKicksTheCrucifix) {
    nlohmann::json settings = freshSettings();
    settings["INDEX"] = 4;  // next: the Our Father on bead 1
    settings["NARRADOR"] = false;
    open(settings);
    advance(3000);  // let the chain settle a little
    waitSpin();
    // Taken right before the tap because the chain may still be swinging; the kick is judged by
    // the change in speed, with negative y pointing up.
    const double vyBefore = controller().chain().crucifix().body.linearVelocity().y;
    tapStep();
    ASSERT_EQ(steps().getIndexAtual(), 6);
    EXPECT_EQ(*controller().chain().bead(1)->anima->action(), "redAnima");
    EXPECT_EQ(litBeads(), 1);
    runtime().frame();
    EXPECT_LT(controller().chain().crucifix().body.linearVelocity().y, vyBefore - 1) << "kicked upwards";
}

}  // namespace
}  // namespace terco::testing
