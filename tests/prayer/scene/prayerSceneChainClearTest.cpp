// On a long phone (1080 x 2340 units) the header, and the back button in
// it, stand above the content area, and the settled loop, lying over the
// message board, stays below them: at the first step and after each kick
// of the next bead steps no chain body covers the back button. (On the
// 1080 x 1920 screen the loop's corner crosses the button whatever the
// links' size; docs/chain-links/ shows why, and the tools tab and the
// mystery card the same.)
#include <algorithm>
#include <string>

#include "prayerSceneFixture.hpp"

namespace terco::testing {
namespace {

struct KindCase {
    const char* name;
    int tipoTerco;
    const char* scene;
};

class PrayerSceneChainClear : public PrayerSceneTest, public ::testing::WithParamInterface<KindCase> {
protected:
    // Runs until no body of the chain is awake, 40 s at most.
    void settle() {
        for (int frame = 0; frame < 40 * 60; ++frame) {
            runtime().frame();
            bool awake = false;
            for (const ChainObject& object : controller().chain().chain()) awake = awake || object.body.isAwake();
            if (!awake) return;
        }
        FAIL() << "the chain never came to rest";
    }
    // Chain bodies whose boxes reach into `area`.
    int bodiesOver(const engine::Rect& area) {
        int over = 0;
        for (const ChainObject& object : controller().chain().chain()) {
            const engine::DisplayObject* view = object.view.get();
            if (!view) continue;
            const engine::Rect box = contentBox(*view);
            over += box.x < area.x + area.w && area.x < box.x + box.w && box.y < area.y + area.h &&
                    area.y < box.y + box.h;
        }
        return over;
    }
};

TEST_P(PrayerSceneChainClear, OnALongPhoneTheSettledLoopLeavesTheBackButtonClear) {
    const KindCase& c = GetParam();
    sceneName = c.scene;
    nlohmann::json settings = freshSettings();
    settings["TIPO_TERCO"] = c.tipoTerco;
    settings["NARRADOR"] = false;
    TestAppOptions options;
    options.screenHeight = 2340;
    open(settings, options);
    const engine::Rect back = contentBox(*controller().backButton());
    ASSERT_LT(back.y + back.h, 0) << "the button stands above the content area";
    waitSpin();
    for (int kick = 0; kick <= 3; ++kick) {
        SCOPED_TRACE("after " + std::to_string(kick) + " bead steps, at step " +
                     std::to_string(steps().getIndexAtual()));
        ASSERT_NO_FATAL_FAILURE(settle());
        EXPECT_EQ(bodiesOver(back), 0);
        for (int step = 0; step < 20; ++step) {
            controller().advance();
            if (steps().getStatus()) break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PrayerSceneChainClear,
                         ::testing::Values(KindCase{"rosary", 1, "mainTerco"},
                                           KindCase{"liberation", 4, "mainTercoLib"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace terco::testing
