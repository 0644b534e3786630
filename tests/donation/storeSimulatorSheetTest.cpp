// The desktop store simulator's sheet over the home screen: what it says,
// that it takes every touch while it waits, and that each of its answers
// ends the purchase with the status line a real store's answer gives.
#include <gtest/gtest.h>

#include <string>

#include "donationHarness.hpp"
#include "engine/widget/button.hpp"

namespace terco {
namespace {

using testing::DonationHarness;
using testing::StoreKind;

// Takes a donation purchase to the point where the store's sheet waits for an answer, then checks
// the sheet's texts, its place on the stage and what each way of answering does to the purchase.
// The harness adds the sheet to the shared donation harness: openSheet gets it on screen, and the
// other helpers find its parts by id to read or tap them. openSheet must come first, because the
// helpers have no sheet to search before it. Each test builds its own harness, so no pending
// purchase carries over from one to the next.
class SheetHarness : public DonationHarness {
public:
    explicit SheetHarness(const std::string& settings = R"({"VERSION": 135})")
        : DonationHarness("mac", {}, StoreKind::platformsOwn, settings) {}

    // Touch, start, and the sheet slid into place.
    void openSheet() {
        boot();
        touchDonate();
        // App time moves 2000 ms in all before any check. The panel's resting position, and the
        // point a tap is aimed at, only hold once the slide is over.
        runtime().advance(1600 + 400);
    }
    // Null when no sheet is up, so callers have to check the result before using it.
    engine::DisplayObject* sheetPart(const std::string& id) {
        engine::Group* sheet = ui().sheet().group();
        return sheet ? sheet->find(id) : nullptr;
    }
    std::string sheetText(const std::string& id) {
        const auto* text = dynamic_cast<const engine::TextObject*>(sheetPart(id));
        // A missing part and a part that is not text both end here, since the cast gives null for
        // either. The comparison then fails showing, say, "(no storeSheetTitle)" rather than
        // crashing on a null pointer.
        return text ? text->text() : "(no " + id + ")";
    }
    void tapSheet(const std::string& id) {
        engine::DisplayObject* part = sheetPart(id);
        // A fatal assertion leaves only this helper. The calling test carries on and fails at its
        // next check.
        ASSERT_NE(part, nullptr) << id;
        // The part's own origin is turned into content coordinates, so the tap follows the part
        // wherever the panel has come to rest.
        const engine::Point middle = part->localToContent(engine::Point{0, 0});
        runtime().tap(middle.x, middle.y);
    }
};

TEST(storeSimulatorSheet, NamesTheProductAndItsPriceAndSaysNothingIsCharged) {
    SheetHarness h;
    h.openSheet();
    ASSERT_TRUE(h.ui().sheet().isWaiting());
    EXPECT_EQ(h.sheetText("storeSheetProduct"), "doacao.3");
    EXPECT_EQ(h.sheetText("storeSheetTitle"), "Doação");
    EXPECT_EQ(h.sheetText("storeSheetPrice"), "R$ 3,00");
    EXPECT_EQ(h.sheetText("storeSheetNotice"), "Isto é uma simulação: nada será cobrado.");
    EXPECT_EQ(h.status(), "Compra em andamento...");

    // Over the home screen, inside the visible screen, on top of everything.
    engine::Group* sheet = h.ui().sheet().group();
    EXPECT_EQ(sheet->parent(), &h.runtime().stage().root());
    // Later children are drawn over earlier ones, so the last index means nothing covers the
    // sheet.
    EXPECT_EQ(h.runtime().stage().root().indexOf(sheet), h.runtime().stage().root().numChildren() - 1);
    const engine::DisplayObject* panel = h.sheetPart("storeSheetPanel");
    // With a visible bottom of 2000, for example, the panel's y has to be 1600: 1600 + 360 = 1960,
    // which is 40 short of the edge.
    EXPECT_NEAR(panel->y + 360, h.state().scr_crtl.bottom - 40, 1e-6) << "at rest above the bottom edge";
    for (const char* id : {"storeSheetConfirm", "storeSheetCancel", "storeSheetFail"}) {
        const auto* button = dynamic_cast<const engine::Button*>(h.sheetPart(id));
        ASSERT_NE(button, nullptr) << id;
        EXPECT_FALSE(button->label().empty()) << id;
    }
}

TEST(storeSimulatorSheet, SpeaksTheAppsLanguage) {
    SheetHarness h(R"({"VERSION": 135, "IDIOMA": 3})");
    h.openSheet();
    EXPECT_EQ(h.sheetText("storeSheetNotice"), "This is a simulation: nothing will be charged.");
    const auto* confirm = dynamic_cast<const engine::Button*>(h.sheetPart("storeSheetConfirm"));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->label(), "Confirm purchase");
}

TEST(storeSimulatorSheet, TakesEveryTouchWhileItWaits) {
    SheetHarness h;
    h.openSheet();
    h.runtime().tap(540, h.state().scr_crtl.top + 360);  // the start button, under the shade
    // Time for a touch that slipped through to change the scene, which would not show right after
    // the tap.
    h.runtime().advance(1500);
    EXPECT_TRUE(h.visits.empty());
    EXPECT_EQ(h.runtime().scenes().currentName(), "mainScene");
    EXPECT_TRUE(h.ui().sheet().isWaiting());
}

TEST(storeSimulatorSheet, EachAnswerEndsThePurchaseWithItsStatusLine) {
    struct Case {
        const char* button;
        const char* status;
        // The picture tells a completed donation from the other two, which both leave the plain
        // button.
        const char* picture;
    } cases[] = {
        {"storeSheetConfirm", "Doação processada. Obrigado!", "assets/donation_on.png"},
        {"storeSheetCancel", "Compra cancelada.", "assets/donation.png"},
        {"storeSheetFail", "Erro na compra.", "assets/donation.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        SheetHarness h;
        h.openSheet();
        h.tapSheet(c.button);
        EXPECT_GE(h.untilStatus(c.status, 100), 0);
        EXPECT_EQ(h.buttonPicture(), c.picture);
        // Waiting ends with the answer, but the group is only checked 500 ms later, because the
        // sheet first has to slide out.
        EXPECT_FALSE(h.ui().sheet().isWaiting());
        h.runtime().advance(500);
        EXPECT_EQ(h.ui().sheet().group(), nullptr) << "slid away and removed";
        EXPECT_FALSE(h.ui().isPurchasePending());
    }
}

TEST(storeSimulatorSheet, TheBackKeyCancels) {
    SheetHarness h;
    h.openSheet();
    h.runtime().key("back");
    EXPECT_GE(h.untilStatus("Compra cancelada.", 100), 0);
    EXPECT_EQ(h.runtime().scenes().currentName(), "mainScene");
}

// It takes every touch, so the keys that stand for touches wait too.
TEST(storeSimulatorSheet, NoKeyReachesTheHomeScreenUnderIt) {
    SheetHarness h(R"({"VERSION": 135, "INDEX": 5})");
    h.openSheet();
    // Both keys are pressed while the sheet waits, and the long advance after them lets a scene
    // change they started come to light.
    h.runtime().key("Return");
    h.runtime().key("C");
    h.runtime().advance(2200);
    EXPECT_EQ(h.runtime().scenes().currentName(), "mainScene");
    EXPECT_TRUE(h.ui().sheet().isWaiting());
}

TEST(storeSimulatorSheet, ASecondRequestWhileOneWaitsFailsAtOnce) {
    SheetHarness h;
    h.openSheet();
    int answers = 0;
    // Starts as an answer the test does not expect, so reading fail afterwards proves that the
    // callback wrote it.
    engine::PurchaseAnswer given = engine::PurchaseAnswer::confirm;
    engine::PurchaseSheetRequest second;
    second.product = {"doacao.3", "Doação", "", "R$ 3,00"};
    second.answer = [&](engine::PurchaseAnswer answer) {
        ++answers;
        given = answer;
    };
    // No time passes between this call and the checks, so the refusal has to arrive inside show
    // itself. A refusal put off to a later frame would leave answers at 0.
    h.ui().sheet().show(second);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(given, engine::PurchaseAnswer::fail);
    EXPECT_TRUE(h.ui().sheet().isWaiting()) << "the first sheet still waits for its answer";
}

}  // namespace
}  // namespace terco
