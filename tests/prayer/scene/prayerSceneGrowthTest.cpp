// A whole rosary prayed with the narrator on leaves nothing behind: the
// counts of display objects, bodies, timers, transitions and frame listeners
// are the same at the start of every decade. Each step's narration starts and
// is cut short by the next button 1.5 s later (waiting for every recording
// to end takes minutes of physics); the chaining by completion is covered
// with the narration tests.
#include <iostream>

#include "prayerSceneFixture.hpp"

namespace terco::testing {
namespace {

struct Counts {
    std::size_t objects, bodies, joints, timers, transitions, frameListeners;
    bool operator==(const Counts&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Counts& c) {
    return out << "objects " << c.objects << ", bodies " << c.bodies << ", joints " << c.joints << ", timers "
               << c.timers << ", transitions " << c.transitions << ", frame listeners " << c.frameListeners;
}

class PrayerSceneGrowth : public PrayerSceneTest {
protected:
    Counts counts() {
        engine::Runtime& rt = runtime();
        rt.stage().collectGarbage();
        return {rt.stage().liveObjectCount(), scene().world().bodyCount(), scene().world().jointCount(),
                rt.timers().pendingCount(), rt.transitions().runningCount(), rt.frames().count()};
    }
};

TEST_F(PrayerSceneGrowth, FullRosaryNarratedLeavesNothingBehind) {
    open();
    waitSpin();
    tapStep();
    // Sampled on each decade's Our Father, 1.5 s after arriving there, when
    // the same kinds of work are pending each time.
    std::vector<Counts> perDecade;
    const int ourFathers[] = {13, 27, 41, 55, 69};
    for (int step : ourFathers) {
        while (steps().getIndexAtual() < step) {
            advance(1500);
            ASSERT_TRUE(audio().isPlaying(2)) << "step " << steps().getIndexAtual() << " is being narrated";
            controller().advance();
        }
        ASSERT_EQ(steps().getIndexAtual(), step);
        advance(1500);
        perDecade.push_back(counts());
    }
    for (std::size_t i = 1; i < perDecade.size(); ++i) EXPECT_EQ(perDecade[i], perDecade[0]) << "decade " << i + 1;
    ::testing::Test::RecordProperty("countsPerDecade", ::testing::PrintToString(perDecade[0]));
    std::cout << "counts on each decade's Our Father: " << perDecade[0] << "\n";

    // On to the end: the last narration moves past the last step by itself.
    while (steps().getIndexAtual() < steps().size()) {
        advance(1500);
        controller().advance();
    }
    for (int i = 0; i < 60 * 120 && !controller().isEnded(); ++i) runtime().frame();
    EXPECT_TRUE(controller().isEnded());
    EXPECT_EQ(savedIndex(), 0);
}

}  // namespace
}  // namespace terco::testing
