// The donation button on the home screen, driven by a scripted store: every
// row of the status table on each platform, the failures of the start, the
// input gate, and the guard that keeps anyone from paying twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "donationHarness.hpp"

namespace terco {
namespace {

using engine::PurchaseAnswer;
using engine::ScriptedStoreAnswers;
using testing::DonationHarness;
using testing::StoreKind;

// The harness compares the whole status line with this text, so a change of one letter in the
// app's Portuguese wording makes every wait for it run out and return -1.
const char* const thanks = "Doação processada. Obrigado!";

// The remaining answers keep their defaults, so the store still becomes active. A delay of -1
// holds the answer back until the test calls answerHeld, which lets a test stand in the middle of
// a sale for as long as it likes.
ScriptedStoreAnswers answering(PurchaseAnswer answer, double delayMs = 400) {
    ScriptedStoreAnswers answers;
    answers.answer = answer;
    answers.answerDelayMs = delayMs;
    return answers;
}

// The offsets hang on one another, so moving the button moves the rest: the icon sits 100 above
// the button, at f.bottom - 380, and the label 100 below the icon, which puts it back on the
// button's own line at f.bottom - 280, with its x at f.right - 90.
TEST(PurchaseUI, IsPlacedByTheScreenFrame) {
    testing::TestAppOptions options;
    options.screenWidth = 1200;
    options.screenHeight = 2340;
    // Four different insets, so the middle of the area inside them is not the middle of the
    // screen; only then does the check on the status line's x tell the two apart.
    options.insets = {100, 20, 60, 30};
    testing::HomeHarness h(options, R"({"VERSION": 135})");
    h.boot();
    const ScreenFrame& f = h.state().scr_crtl;
    // The cast gives null both for a missing name and for an object of another kind, and the
    // ASSERT below stops the test before any of the four pointers is used.
    const auto* button = dynamic_cast<const engine::ImageObject*>(h.find("donation"));
    const auto* icon = dynamic_cast<const engine::ImageObject*>(h.find("donationProcessing"));
    const auto* label = dynamic_cast<const engine::TextObject*>(h.find("donationLabel"));
    const auto* status = dynamic_cast<const engine::TextObject*>(h.find("donationStatus"));
    ASSERT_TRUE(button && icon && label && status);

    EXPECT_EQ(button->path, "assets/donation.png");
    EXPECT_DOUBLE_EQ(button->anchorX, 1);
    EXPECT_DOUBLE_EQ(button->anchorY, 1);
    EXPECT_DOUBLE_EQ(button->xScale, 0.5);
    EXPECT_DOUBLE_EQ(button->yScale, 0.5);
    EXPECT_DOUBLE_EQ(button->x, f.right - 15);
    EXPECT_DOUBLE_EQ(button->y, f.bottom - 280);
    EXPECT_DOUBLE_EQ(button->alpha, 0.5);

    EXPECT_EQ(icon->path, "assets/liturgia/process_liturgia.png");
    EXPECT_DOUBLE_EQ(icon->anchorX, 1);
    EXPECT_DOUBLE_EQ(icon->anchorY, 1);
    EXPECT_DOUBLE_EQ(icon->x, f.right - 60);
    EXPECT_DOUBLE_EQ(icon->y, button->y - 100);
    EXPECT_DOUBLE_EQ(icon->alpha, 0.5);
    EXPECT_FALSE(icon->isVisible);
    EXPECT_DOUBLE_EQ(icon->rotation, 0);

    EXPECT_EQ(label->text(), "Doar");
    EXPECT_DOUBLE_EQ(label->size(), 32);
    EXPECT_EQ(label->font(), "system");
    EXPECT_DOUBLE_EQ(label->anchorY, 1);
    EXPECT_DOUBLE_EQ(label->x, icon->x - 30);
    EXPECT_DOUBLE_EQ(label->y, icon->y + 100);
    EXPECT_DOUBLE_EQ(label->alpha, 1) << "on its plate, for contrast";

    EXPECT_EQ(status->text(), "");
    EXPECT_DOUBLE_EQ(status->size(), 32);
    EXPECT_DOUBLE_EQ(status->anchorY, 1);
    EXPECT_DOUBLE_EQ(status->x, 600) << "half the whole screen's width";
    EXPECT_DOUBLE_EQ(status->y, f.bottom - 190);
    // With channels that go up to 1, a sum of 3 leaves only full red, green and blue.
    for (const auto* text : {label, status}) EXPECT_EQ(text->fill.r + text->fill.g + text->fill.b, 3) << "white";
}

// Follows one donation through its stages in order: start, check at 1.5 s, sale, finished
// transaction, consumption, thanks. Each wait ends on the first frame that shows its text, so the
// checks after it see that stage before the next one begins.
TEST(PurchaseUI, OnAndroidTheDonationIsConsumedOneSecondAfterThePurchase) {
    DonationHarness h("android");
    h.boot();
    h.touchDonate();
    EXPECT_TRUE(h.processingShown());
    EXPECT_EQ(h.store->startCount(), 1);
    // Stops 100 ms short of the start's report, so a purchase asked for straight from the touch
    // would show up here.
    h.runtime().advance(1400);
    EXPECT_TRUE(h.store->purchasesAsked().empty()) << "the store takes 1.5 s to report its start";

    const double toPurchasing = h.untilStatus("Compra em andamento...");
    EXPECT_GE(toPurchasing, 0);
    EXPECT_EQ(h.store->purchasesAsked(), std::vector<std::string>{"doacao.3"});
    EXPECT_TRUE(h.processingShown());

    EXPECT_GE(h.untilStatus("Doação recebida! Concluindo..."), 0);
    EXPECT_FALSE(h.processingShown());
    EXPECT_EQ(h.store->finishedTransactions().size(), 1u) << "finished before the consumption";
    EXPECT_TRUE(h.store->consumptionsAsked().empty());
    // The lit picture belongs to the thanks, not to the payment: until the consumption is through,
    // the button stays as it was.
    EXPECT_EQ(h.buttonPicture(), "assets/donation.png");

    // Measured from the frame that showed the receipt, so the 1000 ms are the pause before the
    // consumption alone. The tolerance of 20 covers one frame of 16.7 ms.
    const double toThanks = h.untilStatus(thanks);
    EXPECT_NEAR(toThanks, 1000, 20);
    EXPECT_EQ(h.store->consumptionsAsked(), std::vector<std::string>{"doacao.3"});
    EXPECT_EQ(h.buttonPicture(), "assets/donation_on.png");
    EXPECT_FALSE(h.ui().isPurchasePending());
}

TEST(PurchaseUI, ElsewhereThePurchaseIsThankedAtOnceAndNothingIsConsumed) {
    for (const char* platform : {"ios", "mac", "win32"}) {
        SCOPED_TRACE(platform);
        DonationHarness h(platform);
        h.boot();
        h.touchDonate();
        ASSERT_GE(h.untilStatus("Compra em andamento..."), 0);
        // Counted from the "purchasing" line, so 400 ms is the store's own delay with nothing
        // added by the app; Android's extra second would make it about 1400.
        const double toThanks = h.untilStatus(thanks);
        EXPECT_NEAR(toThanks, 400, 20) << "as soon as the store answers";
        EXPECT_EQ(h.buttonPicture(), "assets/donation_on.png");
        EXPECT_FALSE(h.processingShown());
        // Three times the pause Android takes before it consumes, so a consumption that was merely
        // late would be caught.
        h.runtime().advance(3000);
        EXPECT_TRUE(h.store->consumptionsAsked().empty());
        EXPECT_EQ(h.status(), thanks);
    }
}

// Both endings must clear the pending purchase but keep the ready flag. Without the first the next
// touch would be ignored; without the second it would start the store again.
TEST(PurchaseUI, ACancelledOrFailedPurchaseLeavesTheStoreReadyForTheNextTouch) {
    struct Case {
        PurchaseAnswer answer;
        const char* status;
    } cases[] = {
        {PurchaseAnswer::cancel, "Compra cancelada."},
        {PurchaseAnswer::fail, "Erro na compra."},
    };
    for (const char* platform : {"android", "ios"})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(platform) + " " + c.status);
            DonationHarness h(platform, answering(c.answer));
            h.boot();
            h.touchDonate();
            ASSERT_GE(h.untilStatus(c.status), 0);
            EXPECT_FALSE(h.processingShown());
            EXPECT_EQ(h.buttonPicture(), "assets/donation.png");
            // Longer than the one-second pause before a consumption, so the empty list means none
            // was planned, even on Android.
            h.runtime().advance(2000);
            EXPECT_TRUE(h.store->consumptionsAsked().empty());

            h.touchDonate();
            EXPECT_TRUE(h.processingShown());
            // Far less than the 1.5 s a start needs for its report, so a second purchase within
            // this time can only come from a store that is still ready.
            h.runtime().advance(100);
            EXPECT_EQ(h.store->purchasesAsked().size(), 2u) << "bought at once, without a new start";
            EXPECT_EQ(h.store->startCount(), 1);
        }
}

TEST(PurchaseUI, AStoreThatIsNotActiveAfterItsStartShowsWhyAndIsStartedAgain) {
    ScriptedStoreAnswers answers;
    answers.becomesActive = false;
    DonationHarness h("android", answers);
    h.boot();
    h.touchDonate();
    const double toError = h.untilStatus("Loja indisponível. Tente mais tarde.");
    // The store never turns active, yet the error waits for the check at 1.5 s, because that check
    // is what decides the start has failed.
    EXPECT_NEAR(toError, 1500, 20);
    EXPECT_FALSE(h.processingShown()) << "at rest beside the error";
    EXPECT_EQ(h.logCount("Donate: Loja não ativou após inicialização."), 1) << "the wrapper's word, in the log";
    EXPECT_FALSE(h.ui().isReady());
    EXPECT_TRUE(h.store->purchasesAsked().empty());

    // The harness took its own copy of the answers, so changing the local variable would do
    // nothing; the script has to be changed in the store itself.
    h.store->answers().becomesActive = true;
    h.touchDonate();
    EXPECT_EQ(h.store->startCount(), 2);
    EXPECT_GE(h.untilStatus("Compra em andamento..."), 0);
}

// Touches at given app times, then time enough for every answer: however
// quick or slow the store starts and sells, each touch that finds no
// donation on its way asks for at most one purchase, and a report of the
// store's start that comes after a purchase has ended buys nothing.
TEST(PurchaseUI, OneTouchBuysAtMostOnceWhateverOrderTheStoreAnswersIn) {
    // Touch times are set against the report at 1500 ms. A touch at 1300 finds a store active
    // since 1200 but not yet reported. One at 1600 falls inside a sale that runs from 1500 to
    // 1900. The touch at 2700 comes after Android's consumption at about 2500, so that donation
    // has ended on both platforms and a second purchase is right.
    struct Case {
        const char* name;
        double activationMs;   // from the store's start to active
        double answerDelayMs;  // from "purchasing" to the answer; -1 held until the end
        std::vector<double> touchesAtMs;
        std::size_t purchases;
    } cases[] = {
        {"fast store, second touch while it starts", 0, 0, {0, 200}, 1},
        {"fast store, touches while it starts and while it sells", 0, 400, {0, 200, 1600}, 1},
        {"late store, touches while it starts", 1200, 400, {0, 300, 1300}, 1},
        {"late store that sells late, touches all along", 1200, -1, {0, 300, 1600, 2500}, 1},
        {"fast store, a new touch after the thanks is a new donation", 0, 0, {0, 2700}, 2},
    };
    for (const char* platform : {"ios", "android"})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(platform) + ": " + c.name);
            ScriptedStoreAnswers answers = answering(PurchaseAnswer::confirm, c.answerDelayMs);
            answers.activationMs = c.activationMs;
            DonationHarness h(platform, answers);
            h.boot();
            const double start = h.runtime().now();
            for (double at : c.touchesAtMs) {
                // The times in the table count from the start, so each step advances only by what
                // is left. Whole frames overshoot a little, and this keeps the overshoot from
                // adding up over several touches.
                h.runtime().advance(start + at - h.runtime().now());
                h.touchDonate();
            }
            h.runtime().advance(3000);
            // Only the row with a delay of -1 still has an answer held here. The five seconds that
            // follow leave room for its consumption and for any second purchase that a late report
            // might set off.
            h.store->answerHeld(PurchaseAnswer::confirm);
            h.runtime().advance(5000);
            EXPECT_EQ(h.store->purchasesAsked().size(), c.purchases);
            EXPECT_EQ(h.store->startCount(), 1);
            // The wrapper writes this warning when it is started while already running, so a count
            // of zero shows that the touches during the start never reached it.
            EXPECT_EQ(h.logCount("WARN: Purchase module já inicializado."), 0);
            EXPECT_FALSE(h.ui().isPurchasePending());
            EXPECT_FALSE(h.ui().isStarting());
            EXPECT_FALSE(h.processingShown());
            EXPECT_EQ(h.buttonPicture(), "assets/donation_on.png");
        }
}

// Touches during a sale are dropped, not saved up: the purchase count stays at one after the sale
// ends, and only a touch made after that end raises it to two.
TEST(PurchaseUI, NobodyPaysTwiceForOneTouch) {
    for (const char* platform : {"android", "ios"}) {
        SCOPED_TRACE(std::string("touches while the store sells, on ") + platform);
        DonationHarness h(platform, answering(PurchaseAnswer::confirm, -1));
        h.boot();
        h.touchDonate();
        ASSERT_GE(h.untilStatus("Compra em andamento..."), 0);
        // The answer is held, so all three touches, spread over 900 ms, land inside the same sale.
        for (int k = 0; k < 3; ++k) {
            h.touchDonate();
            h.runtime().advance(300);
        }
        EXPECT_EQ(h.store->purchasesAsked().size(), 1u);
        EXPECT_TRUE(h.ui().isPurchasePending());

        h.store->answerHeld(PurchaseAnswer::confirm);
        h.runtime().frame();
        // Only Android has a gap between payment and thanks. Elsewhere the donation ends with the
        // store's answer, and a touch here would rightly begin a new one.
        if (std::string(platform) == "android") {
            h.touchDonate();  // between the purchase and its consumption
            // Half of the one-second pause, so the consumption is still to come when the purchases
            // are counted.
            h.runtime().advance(500);
            EXPECT_EQ(h.store->purchasesAsked().size(), 1u);
            ASSERT_GE(h.untilStatus(thanks), 0);
        }
        EXPECT_FALSE(h.ui().isPurchasePending());
        h.touchDonate();
        // One frame is enough because the store is already running; nothing has to wait for a
        // start.
        h.runtime().frame();
        EXPECT_EQ(h.store->purchasesAsked().size(), 2u) << "a new donation once the first has ended";
    }
}

TEST(PurchaseUI, WithoutAStoreTheStatusLineSaysWhyAndTheNextTouchTriesAgain) {
    struct Case {
        const char* platform;
        const char* log;  // the wrapper's own line
    } cases[] = {
        {"linux", "ERRO: Plataforma não suportada para IAP."},
        {"ios", "ERRO: Falha ao carregar o plugin da loja: Apple In-App Purchase"},
        {"android", "ERRO: Falha ao carregar o plugin da loja: Google Play Billing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform);
        // With no store made, h.store stays null, so this test may look only at the log, the
        // status line and the flags.
        DonationHarness h(c.platform, {}, StoreKind::none);
        h.boot();
        h.touchDonate();
        EXPECT_GE(h.untilStatus("Doações indisponíveis nesta versão.", 20), 0) << "after 1 ms";
        EXPECT_EQ(h.logCount(c.log), 1);
        EXPECT_FALSE(h.processingShown()) << "nothing is in progress";
        EXPECT_FALSE(h.ui().isReady());
        // A failed load must not leave the wrapper marked as started. If it did, this second touch
        // would bring the "já inicializado" warning instead of a new try.
        h.touchDonate();
        h.runtime().frame();
        EXPECT_EQ(h.logCount("WARN: Purchase module já inicializado."), 0);
    }
}

// The label and every status line in the user's language, said again when
// the language changes; the store's own words go to the log only.
TEST(PurchaseUI, SpeaksTheUsersLanguage) {
    // The order of the rows matters: a row's place plus one is the IDIOMA number written to the
    // settings further down, so Portuguese is 1, Spanish 2, English 3 and Italian 4. A new row
    // goes at the end, or where its number belongs.
    struct Case {
        const char* locale;
        const char* label;
        const char* unavailable;
        const char* cancelled;
    } cases[] = {
        {"pt_BR", "Doar", "Doações indisponíveis nesta versão.", "Compra cancelada."},
        {"es_ES", "Donar", "Las donaciones no están disponibles en esta versión.", "Compra cancelada."},
        {"en_US", "Donate", "Donations are not available in this version.", "Purchase cancelled."},
        {"it_IT", "Dona", "Le donazioni non sono disponibili in questa versione.", "Acquisto annullato."},
    };
    // Each language is reached in two ways: first from the device's locale, with no IDIOMA in the
    // settings, then from a saved IDIOMA.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        testing::TestAppOptions options;
        options.locale = c.locale;
        {
            // The inner braces end this app before the harness below builds its own for the same
            // language.
            testing::HomeHarness h(options, R"({"VERSION": 135})");
            h.boot();
            const auto* label = dynamic_cast<const engine::TextObject*>(h.find("donationLabel"));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), c.label);
            const engine::DisplayObject* button = h.find("donation");
            h.pressOn(*button);
            h.runtime().advance(50);
            const auto* status = dynamic_cast<const engine::TextObject*>(h.find("donationStatus"));
            EXPECT_EQ(status->text(), c.unavailable);
        }
        DonationHarness h("ios", answering(PurchaseAnswer::cancel, 0), StoreKind::scripted,
                          std::string(R"({"VERSION": 135, "IDIOMA": )") + std::to_string(&c - cases + 1) + "}");
        h.boot();
        h.touchDonate();
        EXPECT_GE(h.untilStatus(c.cancelled), 0);
        // The log line is the same Portuguese text in all four rounds, while the status line
        // changes with the language.
        EXPECT_EQ(h.logCount("Donate: Compra cancelada pelo usuário."), 1);
    }
    // A change of language says the line again.
    DonationHarness h("linux", {}, StoreKind::none);
    h.boot();
    h.touchDonate();
    ASSERT_GE(h.untilStatus("Doações indisponíveis nesta versão.", 50), 0);
    // No frame runs between this call and the checks, so the new words must be in place when
    // onLang returns. The status can follow only if the flow remembers which message is showing,
    // not just its text.
    h.home().onLang(3);
    EXPECT_EQ(h.status(), "Donations are not available in this version.");
    EXPECT_EQ(dynamic_cast<const engine::TextObject*>(h.find("donationLabel"))->text(), "Donate");
}

TEST(PurchaseUI, ATouchWhileTheInputGateIsClosedDoesNothing) {
    DonationHarness h("android");
    h.boot();
    // The gate stays closed for as long as this hold is kept, as if another panel were open over
    // the home screen.
    ModalGate::Hold otherPanel = h.state().enableScreen.close();
    h.touchDonate();
    // Long enough for a whole start and its report, so a touch that was merely put off would show
    // itself as a start.
    h.runtime().advance(3000);
    EXPECT_FALSE(h.processingShown());
    EXPECT_EQ(h.store->startCount(), 0);
    EXPECT_EQ(h.status(), "");
    otherPanel.release();
    h.touchDonate();
    EXPECT_EQ(h.store->startCount(), 1);
}

// The pending and ready flags belong to the app's donation flow, while the button, icon and status
// line belong to the scene. The answer here comes between two home scenes: it must clear the
// pending flag without drawing on objects that are gone.
TEST(PurchaseUI, TheFlowOutlivesTheHomeScreen) {
    DonationHarness h("ios", answering(PurchaseAnswer::confirm, -1));
    h.boot();
    h.touchDonate();
    ASSERT_GE(h.untilStatus("Compra em andamento..."), 0);

    // Off to pray while the store still sells; its answer finds no button.
    h.press(540, h.state().scr_crtl.top + 360);
    h.throughLoading();
    ASSERT_EQ(h.visits.size(), 1u);
    h.store->answerHeld(PurchaseAnswer::confirm);
    h.runtime().advance(100);
    EXPECT_FALSE(h.ui().isPurchasePending());

    h.backHome();
    EXPECT_EQ(h.status(), "") << "a new home screen has a new status line";
    EXPECT_EQ(h.buttonPicture(), "assets/donation.png");
    EXPECT_FALSE(h.processingShown());
    EXPECT_TRUE(h.ui().isReady()) << "the ready flag outlives the scene";
    h.touchDonate();
    h.runtime().advance(100);
    // Two purchases and still one start: within 100 ms the new screen's touch went straight to the
    // sale, with no second wait of 1.5 s.
    EXPECT_EQ(h.store->purchasesAsked().size(), 2u);
    EXPECT_EQ(h.store->startCount(), 1);
    // The delay of -1 holds for every purchase, so the second sale needs its own release.
    h.store->answerHeld(PurchaseAnswer::confirm);
    EXPECT_GE(h.untilStatus(thanks, 100), 0) << "the new button is the one thanked";
    EXPECT_EQ(h.buttonPicture(), "assets/donation_on.png");
}

// The cancelled purchase leaves a started store with no donation on its way. From there the test
// calls loadProducts on the wrapper itself, once with the store inactive and once active, and
// checks that the UI follows both reports.
TEST(PurchaseUI, LoadedProductsLightTheButtonAndNameThePrice) {
    DonationHarness h("android", answering(PurchaseAnswer::cancel, 0));
    h.boot();
    h.touchDonate();
    ASSERT_GE(h.untilStatus("Compra cancelada."), 0);
    EXPECT_DOUBLE_EQ(h.find("donation")->alpha, 0.5) << "no products loaded by the flow itself";

    // Makes the wrapper report an error to the load, which takes away the ready flag that the
    // first touch had earned; the successful load below gives it back.
    h.store->setActiveNow(false);
    h.ui().wrapper().loadProducts({"doacao.3"});
    ASSERT_GE(h.untilStatus("Não foi possível carregar os produtos da loja.", 100), 0);
    EXPECT_FALSE(h.ui().isReady());
    EXPECT_FALSE(h.processingShown());

    h.store->setActiveNow(true);
    h.ui().wrapper().loadProducts({"doacao.3"});
    ASSERT_GE(h.untilStatus("Doação (R$ 3,00)", 100), 0);
    EXPECT_TRUE(h.ui().isReady());
    EXPECT_DOUBLE_EQ(h.find("donation")->alpha, 1);
    EXPECT_FALSE(h.processingShown());
    // A donation left unconsumed by an earlier run is consumed now.
    EXPECT_EQ(h.store->consumptionsAsked(), std::vector<std::string>{"doacao.3"});
}

}  // namespace
}  // namespace terco
