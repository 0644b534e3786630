// Every word in view: no control of the prayer screen, and no part of the
// chain that hangs still (the medal and the links at its sides), lies over a
// line of the prayer text while that line is in the text's view. Every text
// of every kind, in every language and with every option, on three screen
// shapes, with the tools panel open (as a pause or a touch on its handle
// leaves it) and the litany bar shown; at rest, through the creep and at its
// end.
#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/chapletSequence.hpp"
#include "prayerSceneFixture.hpp"

namespace terco::testing {
namespace {

// Asks for the 16 step lists that four values of dia and the two switches give for one kind and
// language. The set drops the texts these lists share, so each distinct text is walked once.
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

// The comparisons are strict, so boxes that only share an edge do not overlap: a line that ends at
// y 500 passes under a panel that begins at 500. Both boxes must be in the same coordinates.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::string describe(const engine::Rect& r) {
    std::ostringstream out;
    out << "(" << r.x << ", " << r.y << ") " << r.w << " x " << r.h;
    return out.str();
}

struct Covering {
    std::string name;
    engine::Rect box;
};

struct ScreenCase {
    const char* name;
    double width, height;
};

struct ClearCase {
    const char* name;
    int tipoTerco;
    const char* scene;
};

class PrayerTextClear : public PrayerSceneTest, public ::testing::WithParamInterface<ClearCase> {
protected:
    // Copies the boxes as they stand at the call and does not follow later movement, so the panel
    // must be open and at rest before it runs.
    std::vector<Covering> coverings() {
        std::vector<Covering> found;
        // A control the scene does not have comes in as null and is left out, so one list serves
        // all four kinds.
        const auto add = [&found](const std::string& name, const engine::DisplayObject* object) {
            if (object) found.push_back({name, contentBox(*object)});
        };
        prayerController& c = controller();
        add("the tools panel", c.toolsView());
        add("the litany bar", c.litanyBar());
        add("the step button", c.stepButton());
        add("the back button", c.backButton());
        add("the play icon", c.playIcon());
        add("the pause icon", c.pauseIcon());
        add("the touch hint", scene().view->find("touchHint"));
        add("the quiet line", c.caption());
        // The medal hangs still, and with it the links at its sides.
        const auto& chain = c.chain().chain();
        const engine::DisplayObject* medal = c.chain().medal().view.get();
        for (std::size_t place = 0; place < chain.size(); ++place) {
            // The medal is known by the address of its view. While its body is not static it is
            // passed over, since the physics could carry it away from a box measured once.
            if (chain[place].view.get() != medal || chain[place].body.type() != engine::BodyType::staticBody) continue;
            // Four chain objects on either side go in with it, the upper end held to the last
            // place: a medal at place 20 brings in places 16 to 24, nine boxes.
            for (std::size_t near = place - 4; near <= std::min(place + 4, chain.size() - 1); ++near)
                add(near == place ? "the medal" : "a link beside the medal", chain[near].view.get());
        }
        return found;
    }
};

TEST_P(PrayerTextClear, NoControlCoversALineInView) {
    const ClearCase& c = GetParam();
    sceneName = c.scene;
    for (const ScreenCase screen :
         {ScreenCase{"phone", 1080, 1920}, ScreenCase{"long phone", 1080, 2400}, ScreenCase{"tablet", 1536, 2048}}) {
        SCOPED_TRACE(screen.name);
        for (int language = 1; language <= 4; ++language) {
            SCOPED_TRACE(language);
            nlohmann::json settings = freshSettings();
            settings["TIPO_TERCO"] = c.tipoTerco;
            settings["IDIOMA"] = language;
            settings["NARRADOR"] = false;
            TestAppOptions options;
            options.screenWidth = screen.width;
            options.screenHeight = screen.height;
            open(settings, options);
            advance(2000);  // past the panel's first peek
            // The most crowded screen is set up by hand, with panel, bar and widest caption all at
            // once. The second that follows gives the panel time to open before anything is
            // measured.
            controller().tools()->open();
            controller().litanyBar()->isVisible = true;
            controller().caption()->setText("Apresente as suas intenções");  // the widest it gets
            advance(1000);
            ASSERT_TRUE(controller().tools()->isOpen());
            const std::vector<Covering> covers = coverings();
            engine::TextObject* text = controller().prayerText();
            const engine::Rect view = contentBox(*controller().textView());
            const engine::Point origin = text->localToContent({0, 0});
            const double boxWidth = 900;

            for (const std::string& words : textsOf(c.tipoTerco, language)) {
                text->setText(words);
                const engine::TextLayoutResult& layout = text->lines();
                const double travel = PrayerAutoScroll::travel(text->height());
                bool clear = true;
                // The step is never below 1, or a text with no travel would loop for ever: it is
                // looked at once, at offset 0. With a travel of 7 the step is 7 and the offsets
                // are 0 and 7, the 0.5 leaving room for rounding.
                for (double offset = 0; offset <= travel + 0.5 && clear; offset += std::max(1.0, std::min(10.0, travel))) {
                    for (std::size_t i = 0; i < layout.lines.size() && clear; ++i) {
                        const double top = origin.y + static_cast<double>(i) * layout.lineHeight - offset;
                        // Only the part of a line inside the view counts. With the view's top at
                        // 600, a line of height 50 at 580 is checked from 600 to 630; one wholly
                        // outside ends up with its bottom at or above its top and is skipped.
                        const double visibleTop = std::max(top, view.y);
                        const double visibleBottom = std::min(top + layout.lineHeight, view.y + view.h);
                        if (visibleBottom <= visibleTop) continue;
                        const double width = layout.lines[i].width;
                        const engine::Rect line{origin.x + (boxWidth - width) / 2, visibleTop, width,
                                                visibleBottom - visibleTop};
                        for (const Covering& cover : covers) {
                            if (!overlap(line, cover.box)) continue;
                            ADD_FAILURE() << cover.name << " " << describe(cover.box) << " covers the line \""
                                          << layout.lines[i].text << "\" " << describe(line) << " of \""
                                          << words.substr(0, 40) << "\"";
                            // Ends all the loops over this text, so a text that is covered is
                            // reported once and not again at each further offset. The next text
                            // starts clear.
                            clear = false;
                            break;
                        }
                    }
                }
            }
            app_.reset();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PrayerTextClear,
                         ::testing::Values(ClearCase{"rosary", 1, "mainTerco"}, ClearCase{"mercy", 2, "mainTercoMsr"},
                                           ClearCase{"crown", 3, "mainTercoCns"},
                                           ClearCase{"liberation", 4, "mainTercoLib"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace terco::testing
