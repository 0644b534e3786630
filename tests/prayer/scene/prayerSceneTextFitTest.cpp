// Every prayer text of every chaplet kind, in every language and with every
// option, on the message board: where it rests (a text that fits the view)
// and where the creep leaves it (one that does not), its last line lies
// inside the text's view and above the verse panels' rollers, which hang in
// front of the board under the view; and that line is whole, not cut off at
// the view's top. The view, the rollers and the text are the scene's own;
// the creep's end is the one the auto-scroll tests hold it to.
#include <algorithm>
#include <set>
#include <string>

#include "content/chapletSequence.hpp"
#include "engine/display/image.hpp"
#include "prayer/controleVersiculo.hpp"
#include "prayerSceneFixture.hpp"

namespace terco::testing {
namespace {

// Every distinct text the step lists of a kind hold in a language, over the
// four mystery sets and the extra prayers on and off.
std::set<std::string> textsOf(int kind, int language) {
    std::set<std::string> texts;
    for (int dia = 2; dia <= 5; ++dia)
        for (bool jaculatorias : {false, true})
            for (bool ladainha : {false, true})
                for (const content::PrayerStep& step :
                     content::buildSequence(kind, {language, dia, jaculatorias, ladainha}))
                    texts.insert(step.text);
    return texts;
}

struct KindCase {
    const char* name;
    int tipoTerco;
    const char* scene;
};

class PrayerTextFit : public PrayerSceneTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(PrayerTextFit, EveryLineOfEveryStepRestsOrEndsAboveTheRollers) {
    const KindCase& c = GetParam();
    sceneName = c.scene;
    const char* languages[] = {"", "pt", "es", "en", "it"};
    for (int language = 1; language <= 4; ++language) {
        SCOPED_TRACE(languages[language]);
        nlohmann::json settings = freshSettings();
        settings["TIPO_TERCO"] = c.tipoTerco;
        settings["IDIOMA"] = language;
        settings["NARRADOR"] = false;
        open(settings);
        engine::TextObject* text = controller().prayerText();
        ASSERT_NE(text, nullptr);
        ASSERT_DOUBLE_EQ(controller().textView()->contentPosition(), 0);
        const double textTop = text->localToContent({0, 0}).y;
        const engine::Rect view = contentBox(*controller().textView());
        double rollersTop = 1e9;
        for (int which : {1, 2}) {
            const auto* roller = dynamic_cast<const engine::ImageObject*>(controller().versePanel(which)->root()->child(1));
            ASSERT_NE(roller, nullptr);
            ASSERT_EQ(roller->path, versiculoTopImage);
            rollersTop = std::min(rollersTop, contentBox(*roller).y);
        }
        const double lowest = std::min(view.y + view.h, rollersTop);

        int resting = 0, creeping = 0;
        for (const std::string& words : textsOf(c.tipoTerco, language)) {
            text->setText(words);
            const double travel = PrayerAutoScroll::travel(text->height());
            (travel > 0 ? creeping : resting) += 1;
            const double lastBottom = textTop + text->height() - travel;
            const std::string shown = words.substr(0, 40);
            EXPECT_LE(lastBottom, lowest) << (travel > 0 ? "after the creep: " : "at rest: ") << shown;
            EXPECT_GE(lastBottom - text->lines().lineHeight, view.y) << shown;
        }
        EXPECT_GT(resting, 0);
        EXPECT_GT(creeping, 0);
        app_.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PrayerTextFit,
                         ::testing::Values(KindCase{"rosary", 1, "mainTerco"}, KindCase{"mercy", 2, "mainTercoMsr"},
                                           KindCase{"crown", 3, "mainTercoCns"},
                                           KindCase{"liberation", 4, "mainTercoLib"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace terco::testing
