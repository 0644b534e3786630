// The home screen's daily liturgy: a reading chosen on the panel opens the
// liturgy parchment 500 ms later over the scene, one at a time, and a reply
// that comes after the home screen has gone is dropped.
#include <gtest/gtest.h>

#include "engine/net/fakeHttp.hpp"
#include "homeHarness.hpp"
#include "liturgy/fixtures.hpp"

namespace terco {
namespace {

using testing::HomeHarness;
using testing::shown;

// Portuguese is the language in which the panel itself, and not a notice, is shown.
constexpr const char* kSettled = R"({"VERSION": 135, "IDIOMA": 1})";

// A harness whose HTTP backend is a fake with one prepared reply. The backend factory captures
// this object's address, so the fixture has to stay where it was built.
class LiturgyAtHome {
public:
    LiturgyAtHome() : h(options(), kSettled) {
        // The reply is set before boot so that it is ready whenever the panel asks. This uses http
        // already, so it depends on the harness having created its backend during its own
        // construction.
        http->replyBody(testing::decemberUrl(24), testing::liturgyFixture("varias-formas.json"));
        h.boot();
    }

    // Looked up on each call, so after a return to the home screen it gives the new scene's panel
    // and not the one that went away.
    controleLiturgia& panel() { return h.home().liturgyPanel(); }
    // A failed ASSERT here leaves only this function; the calling test goes on without the tap.
    void tap(const engine::DisplayObject* object) {
        ASSERT_NE(object, nullptr);
        const engine::Rect box = object->localBounds();
        const engine::Point at = object->localToContent({box.x + box.w / 2, box.y + box.h / 2});
        h.runtime().tap(at.x, at.y);
    }
    void tapReading(std::size_t k) { tap(panel().readingButtonAt(k)->child(0)); }
    engine::DisplayObject* parchment() { return h.find("pergaminhoHtml"); }

    // Must stay declared before h. Members are initialised in this order, and the factory may fill
    // the pointer while h is being built; declared after h, the null initialiser would then wipe
    // it out. The fake belongs to the backend, so the pointer is only good while h lives.
    engine::FakeHttp* http = nullptr;
    HomeHarness h;

private:
    testing::TestAppOptions options() {
        testing::TestAppOptions o;
        o.backends.http = [this](engine::BackendContext&) {
            auto fake = std::make_unique<engine::FakeHttp>();
            // The plain pointer is taken before ownership passes to the caller, so that tests can
            // still steer the fake.
            http = fake.get();
            return fake;
        };
        return o;
    }
};

// Where an object stands on the screen.
engine::Rect onScreen(const engine::DisplayObject& object) {
    const engine::Rect box = object.localBounds();
    const engine::Point a = object.localToContent({box.x, box.y});
    const engine::Point b = object.localToContent({box.x + box.w, box.y + box.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(mainSceneLiturgy, TheDonationStatusIsSeenWithTheLoadedRow) {
    LiturgyAtHome at;
    at.tap(at.panel().btnIniciar());
    at.h.runtime().advance(1200);
    ASSERT_GT(at.panel().readingButtonCount(), 0u);
    auto* status = dynamic_cast<engine::TextObject*>(at.h.find("donationStatus"));
    ASSERT_NE(status, nullptr);
    // The words go in before measuring, because the line's box depends on its text.
    status->setText("Doação processada. Obrigado!");
    const engine::Rect line = onScreen(*status);
    EXPECT_FALSE(overlap(line, onScreen(*at.panel().row()))) << "not behind the row";
    EXPECT_FALSE(overlap(line, onScreen(*at.panel().group()->child(0)))) << "nor behind the panel's base";
    EXPECT_LE(line.y + line.h, at.h.runtime().screen().height) << "on the screen";
}

TEST(mainSceneLiturgy, AReadingOpens500MsLaterOverTheSceneAndClosingBringsThePanelBack) {
    LiturgyAtHome home;
    HomeHarness& h = home.h;
    home.tap(home.panel().btnIniciar());
    ASSERT_EQ(home.panel().readingButtonCount(), 10u);

    home.tapReading(0);
    // 450 ms is still short of the 500 ms delay, so nothing is open and the gate is untouched; the
    // next 100 ms cross it.
    h.runtime().advance(450);
    EXPECT_EQ(home.parchment(), nullptr);
    EXPECT_TRUE(h.state().enableScreen);
    h.runtime().advance(100);
    engine::DisplayObject* parchment = home.parchment();
    ASSERT_TRUE(shown(parchment));
    // Children are drawn in order, so the last one lies over all the others.
    EXPECT_EQ(h.view().children().back().get(), parchment) << "on top of the scene";
    EXPECT_DOUBLE_EQ(parchment->x, 540);
    EXPECT_DOUBLE_EQ(parchment->y, 960);
    EXPECT_FALSE(h.state().enableScreen);
    EXPECT_FALSE(shown(h.find("liturgia")));
    ASSERT_NE(h.home().liturgyParchment(), nullptr);
    EXPECT_EQ(h.home().liturgyParchment()->panel().overlay()->numChildren(), 3u) << "the two forms and the name of one";

    // The gate is closed: the start button under the parchment does nothing.
    h.press(540, h.state().scr_crtl.top + 360);
    h.runtime().advance(1500);
    EXPECT_TRUE(h.visits.empty());

    // The bottom roller closes the parchment. The checks come after 1100 ms and expect all three
    // to be restored: parchment gone, panel back, gate open.
    home.tap(h.home().liturgyParchment()->panel().bottomRoller());
    h.runtime().advance(1100);
    EXPECT_EQ(home.parchment(), nullptr);
    EXPECT_TRUE(shown(h.find("liturgia")));
    EXPECT_TRUE(h.state().enableScreen);
}

TEST(mainSceneLiturgy, ASecondReadingWithinTheDelayIsRefused) {
    LiturgyAtHome home;
    HomeHarness& h = home.h;
    home.tap(home.panel().btnIniciar());
    home.tapReading(0);
    h.runtime().advance(200);
    home.tapReading(1);  // the psalm, while the first reading is on its way
    EXPECT_TRUE(h.runtime().log().contains("Leitura recusada: outra já está abrindo"));
    // 200 + 400 ms is past the 500 ms of the first choice, so its parchment must be open by now.
    h.runtime().advance(400);
    ASSERT_NE(h.home().liturgyParchment(), nullptr);
    EXPECT_EQ(h.home().liturgyParchment()->panel().root(), home.parchment());
    const auto& reference =
        static_cast<const engine::TextObject&>(*h.home().liturgyParchment()->panel().scrollView()->content().child(1));
    EXPECT_EQ(reference.text(), "Gn 1, 1-2, 2 (Forma Longa)") << "the first choice is the one shown";
    // find() hands back a single object, so a duplicate would stay hidden; counting the children
    // by id reveals it.
    std::size_t parchments = 0;
    for (const auto& child : h.view().children())
        if (child->id == "pergaminhoHtml") ++parchments;
    EXPECT_EQ(parchments, 1u);
}

TEST(mainSceneLiturgy, AReadingChosenWhileAnotherPanelHoldsTheScreenDoesNothing) {
    LiturgyAtHome home;
    HomeHarness& h = home.h;
    home.tap(home.panel().btnIniciar());
    // The hold is what keeps the gate closed, so it is kept in a variable until release() plays
    // the other panel's closing.
    ModalGate::Hold otherPanel = h.state().enableScreen.close();  // another panel is open
    home.tapReading(0);
    h.runtime().advance(600);
    EXPECT_EQ(home.parchment(), nullptr);

    // Gate open when chosen, closed by another panel during the delay.
    otherPanel.release();
    h.runtime().advance(800);
    // The gate is open at the tap and shut 100 ms later, so the delay runs out at 500 ms with
    // another panel in charge. Together with the first half this shows that the gate counts both
    // at the choice and at the opening.
    home.tapReading(0);
    h.runtime().advance(100);
    otherPanel = h.state().enableScreen.close();
    h.runtime().advance(500);
    EXPECT_EQ(home.parchment(), nullptr);
    EXPECT_FALSE(h.state().enableScreen) << "the other panel keeps the gate";
}

TEST(mainSceneLiturgy, AReplyAfterTheHomeScreenHasGoneIsDropped) {
    LiturgyAtHome home;
    HomeHarness& h = home.h;
    // Held back so that the request is still unanswered when the home scene goes away.
    home.http->hold(true);
    home.tap(home.panel().btnIniciar());
    // Makes sure that a request was really sent; without one, the zero further down would prove
    // nothing.
    ASSERT_EQ(home.http->pendingCount(), 1u);
    h.press(540, h.state().scr_crtl.top + 360);  // start a chaplet
    h.throughLoading();
    ASSERT_EQ(h.visits.size(), 1u);
    EXPECT_EQ(h.runtime().scenes().find("mainScene"), nullptr) << "the home scene is gone";
    EXPECT_EQ(home.http->pendingCount(), 0u) << "and its request with it";
    home.http->hold(false);
    h.runtime().advance(100);
    // The reply was held from the start, so no earlier success can have written this line to the
    // log. Its absence means that the dropped request never reached the panel.
    EXPECT_FALSE(h.runtime().log().contains("Requisição concluída!"));

    // Back home, a fresh panel asks again.
    h.backHome();
    home.tap(home.panel().btnIniciar());
    EXPECT_TRUE(h.runtime().log().contains("Requisição concluída!"));
}

}  // namespace
}  // namespace terco

namespace terco {
namespace {

// Panel and notice take turns in the same place: in every state checked here exactly one of them
// is shown.
TEST(mainSceneLiturgy, OutsidePortugueseTheHomeSaysWhereThePanelStandsThatItIsPortuguese) {
    testing::HomeHarness h({}, R"({"VERSION": 135, "IDIOMA": 3})");
    h.boot();
    engine::DisplayObject* panel = h.find("liturgia");
    engine::DisplayObject* notice = h.find("liturgiaAviso");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(testing::shown(panel));
    EXPECT_TRUE(testing::shown(notice));
    EXPECT_DOUBLE_EQ(notice->x, panel->x);
    EXPECT_DOUBLE_EQ(notice->y, panel->y);
    auto* words = dynamic_cast<engine::TextObject*>(static_cast<engine::Group*>(notice)->child(1));
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->text(), "The daily liturgy is available in Portuguese.");

    // Its touch shows the Portuguese panel anyway.
    const engine::DisplayObject* touch = static_cast<engine::Group*>(notice)->find("mostrarLiturgia");
    ASSERT_NE(touch, nullptr);
    const engine::Rect box = touch->localBounds();
    const engine::Point at = touch->localToContent({box.x + box.w / 2, box.y + box.h / 2});
    h.runtime().tap(at.x, at.y);
    // The touch alone brings the panel up; onLang is not called, so the saved language can stay as
    // it is.
    EXPECT_TRUE(testing::shown(panel));
    EXPECT_FALSE(testing::shown(notice));

    // In Portuguese there is nothing to say.
    testing::HomeHarness pt({}, R"({"VERSION": 135, "IDIOMA": 1})");
    pt.boot();
    EXPECT_TRUE(testing::shown(pt.find("liturgia")));
    EXPECT_FALSE(testing::shown(pt.find("liturgiaAviso")));
    // Here the notice was built under Portuguese and hidden, so the change has to show it and also
    // put its words into Italian.
    pt.home().onLang(4);
    EXPECT_FALSE(testing::shown(pt.find("liturgia")));
    EXPECT_TRUE(testing::shown(pt.find("liturgiaAviso")));
    EXPECT_EQ(dynamic_cast<engine::TextObject*>(static_cast<engine::Group*>(pt.find("liturgiaAviso"))->child(1))->text(),
              "La liturgia del giorno è disponibile in portoghese.");
}

}  // namespace
}  // namespace terco
