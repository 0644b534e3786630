// The store backends: every answer travels the queue (never inside the call
// that asked), an owner's removal silences its listeners, and the store
// refuses what a real store refuses.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/motion/timers.hpp"
#include "engine/store/desktopStoreSimulator.hpp"
#include "engine/store/scriptedStore.hpp"
#include "engine/store/storeChoice.hpp"

namespace engine {
namespace {

// The one product on sale in these tests, so doacao.9 and doacao.99 serve as unknown identifiers.
std::vector<ProductRecord> catalogue() { return {{"doacao.3", "Doação", "Uma doação", "R$ 3,00"}}; }

// A listener and a clock: records every event the store sends.
struct StoreWorld {
    // The store puts its answers on this queue and they run only when advance() calls update(). A
    // check made before the next advance() therefore sees what the call did by itself.
    Timers queue;
    double now = 0;
    std::vector<TransactionEvent> events;
    // Only the address counts: it is the key given to start() and loadProducts(), and later to
    // cancelOwnedBy(). The value is never read.
    int owner = 0;

    Store::TransactionListener listener() {
        // The lambda keeps a pointer to this StoreWorld, so the world must outlive the store that
        // calls it. The tests declare the world first, which makes the store go first at the end
        // of the scope.
        return [this](const TransactionEvent& event) { events.push_back(event); };
    }
    void advance(double ms) {
        // The step is relative but the queue is given the absolute time: advance(1) and then
        // advance(398) update it at 1 and at 399.
        now += ms;
        queue.update(now);
    }
    // Events without a transaction, such as "init", are skipped, so a position in this list is not
    // a position in events.
    std::vector<TransactionState> states() const {
        std::vector<TransactionState> out;
        for (const auto& event : events)
            if (event.transaction) out.push_back(event.transaction->state);
        return out;
    }
};

using State = TransactionState;

TEST(ScriptedStore, EveryAnswerArrivesOnTheQueueNeverInsideTheCall) {
    StoreWorld w;
    ScriptedStore store(w.queue, catalogue());
    store.start(w.listener(), &w.owner);
    EXPECT_TRUE(w.events.empty());
    w.advance(1);
    ASSERT_EQ(w.events.size(), 1u);
    EXPECT_EQ(w.events[0].name, "init");
    EXPECT_FALSE(w.events[0].transaction) << "the store's own start carries no transaction";

    store.purchase("doacao.3");
    EXPECT_EQ(w.events.size(), 1u);
    // The purchase was made at 1 ms. This step reaches 2 ms, the next one 400 and the last one
    // 402, so the answer due at 401 is bracketed: absent at 400, present at 402.
    w.advance(1);
    EXPECT_EQ(w.states(), std::vector<State>{State::purchasing});
    w.advance(398);
    EXPECT_EQ(w.states().size(), 1u) << "answers 400 ms after the purchase";
    w.advance(2);
    ASSERT_EQ(w.states(), (std::vector<State>{State::purchasing, State::purchased}));
    // A copy, so it stays valid even if a later event makes the vector move its elements.
    const Transaction bought = *w.events.back().transaction;
    EXPECT_EQ(bought.productIdentifier, "doacao.3");
    EXPECT_FALSE(bought.isError);
    EXPECT_EQ(store.openTransactionCount(), 1u) << "open until the app finishes it";
    // Being purchased does not close a transaction. It counts as open until this call, which moves
    // its id to the finished list.
    store.finishTransaction(bought);
    EXPECT_EQ(store.openTransactionCount(), 0u);
    EXPECT_EQ(store.finishedTransactions(), std::vector<std::uint64_t>{bought.id});
}

TEST(ScriptedStore, EndsEachPurchaseAsScripted) {
    // A cancelled purchase also counts as an error, so isError alone does not tell cancel from
    // fail; the state does.
    struct Case {
        PurchaseAnswer answer;
        State state;
        bool isError;
    } cases[] = {
        {PurchaseAnswer::confirm, State::purchased, false},
        {PurchaseAnswer::cancel, State::cancelled, true},
        {PurchaseAnswer::fail, State::failed, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        StoreWorld w;
        ScriptedStoreAnswers answers;
        answers.answer = c.answer;
        // With no delay, one turn of the queue delivers both events, and the comparison below also
        // fixes their order: purchasing first, then the end.
        answers.answerDelayMs = 0;
        answers.failureText = "Cartão recusado";
        ScriptedStore store(w.queue, catalogue(), answers);
        store.start(w.listener(), &w.owner);
        store.purchase("doacao.3");
        w.advance(1);
        ASSERT_EQ(w.states(), (std::vector<State>{State::purchasing, c.state}));
        const Transaction& ended = *w.events.back().transaction;
        EXPECT_EQ(ended.isError, c.isError);
        // The scripted text is expected only on a failure; for a cancelled purchase the test asks
        // nothing about the text.
        if (c.state == State::failed) {
            EXPECT_EQ(ended.errorString, "Cartão recusado");
        }
    }
}

TEST(ScriptedStore, BecomesActiveAsScriptedAndHoldsPurchasesWhenAsked) {
    StoreWorld w;
    ScriptedStoreAnswers answers;
    answers.activationMs = 1000;
    // A delay of -1 means no answer comes by itself: the purchase stays in purchasing until
    // answerHeld() ends it.
    answers.answerDelayMs = -1;
    ScriptedStore store(w.queue, catalogue(), answers);
    EXPECT_FALSE(store.isActive()) << "not before start";
    store.start(w.listener(), &w.owner);
    // 999 ms and then 1 ms more land exactly on the activation time of 1000, so the store has to
    // be active at that very instant, not just after it.
    w.advance(999);
    EXPECT_FALSE(store.isActive());
    w.advance(1);
    EXPECT_TRUE(store.isActive());

    store.purchase("doacao.3");
    // A full minute is far beyond the usual 400 ms answer, so a purchase that was merely slow
    // would show here.
    w.advance(60000);
    EXPECT_EQ(w.states(), std::vector<State>{State::purchasing}) << "held until answered";
    store.answerHeld(PurchaseAnswer::cancel);
    w.advance(1);
    EXPECT_EQ(w.states(), (std::vector<State>{State::purchasing, State::cancelled}));

    // answers() gives access to the script the store goes on using, so a change made here takes
    // effect at the next start() without building a new store.
    store.answers().becomesActive = false;
    store.start(w.listener(), &w.owner);
    EXPECT_FALSE(store.isActive()) << "a later start follows the new script";
    EXPECT_EQ(store.startCount(), 2);
}

TEST(BasicStore, RefusesWhatARealStoreRefuses) {
    StoreWorld w;
    ScriptedStoreAnswers answers;
    // The hold keeps the first sale open, which the second purchase of the same product needs in
    // order to be refused as purchaseInProgress.
    answers.answerDelayMs = -1;
    ScriptedStore store(w.queue, catalogue(), answers);
    store.purchase("doacao.3");  // before start: not active
    store.start(w.listener(), &w.owner);
    store.purchase("doacao.99");
    store.purchase("doacao.3");
    store.purchase("doacao.3");  // the first one is still being sold
    w.advance(1);
    std::vector<std::string> errors;
    for (const auto& event : w.events)
        if (event.transaction && event.transaction->isError) errors.push_back(event.transaction->errorType);
    EXPECT_EQ(errors, (std::vector<std::string>{"unknownProduct", "purchaseInProgress"}))
        << "the purchase before start had no listener to hear about it";
    // In the order asked: doacao.99 fails, the first doacao.3 goes into purchasing, the second one
    // fails. A refusal is a failed transaction and leaves the sale under way untouched.
    EXPECT_EQ(w.states(), (std::vector<State>{State::failed, State::purchasing, State::failed}));
    // Refused requests are recorded too: one before start, one for the unknown product and two for
    // doacao.3 make 4, although only three transaction events were heard.
    EXPECT_EQ(store.purchasesAsked().size(), 4u);
}

TEST(BasicStore, AnOwnersRemovalDropsWhatIsQueuedForIt) {
    StoreWorld w;
    ScriptedStore store(w.queue, catalogue());
    store.start(w.listener(), &w.owner);
    store.purchase("doacao.3");
    int loads = 0;
    store.loadProducts({"doacao.3"}, [&](const ProductEvent&) { ++loads; }, &w.owner);
    // By now the start event, the purchase and the product answer are all waiting under the same
    // owner, since the clock has not moved. One call has to drop all of them, whichever listener
    // they were meant for.
    store.cancelOwnedBy(&w.owner);
    // Longer than the default 400 ms answer, so a purchase result that survived the removal would
    // have arrived by now.
    w.advance(1000);
    EXPECT_TRUE(w.events.empty());
    EXPECT_EQ(loads, 0);

    // A store that goes away leaves nothing behind on the queue.
    auto shortLived = std::make_unique<ScriptedStore>(w.queue, catalogue());
    shortLived->start(w.listener(), &w.owner);
    shortLived->purchase("doacao.3");
    // Here the owner is not removed; destroying the store has to clear its queued work. A callback
    // left behind would run against a store that no longer exists.
    shortLived.reset();
    w.advance(1000);
    EXPECT_TRUE(w.events.empty());
    // Silent listeners are not enough: the queue itself must be empty, and that includes the first
    // store, which is still alive.
    EXPECT_EQ(w.queue.pendingCount(), 0u);
}

TEST(BasicStore, LoadsTheProductsItKnowsAndSaysWhichItDoesNot) {
    StoreWorld w;
    ScriptedStore store(w.queue, catalogue());
    std::optional<ProductEvent> answer;
    // Each answer replaces the one before, so a check sees only the latest load.
    auto keep = [&](const ProductEvent& event) { answer = event; };
    // Unlike a purchase before start, this is heard, because the call brings its own listener. The
    // refusal still arrives through the queue.
    store.loadProducts({"doacao.3"}, keep, &w.owner);
    w.advance(1);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->isError) << "not started";

    store.start(w.listener(), &w.owner);
    store.loadProducts({"doacao.3", "doacao.9"}, keep, &w.owner);
    // The value is still the error from the load before start, which shows that the second load
    // has not answered inside the call.
    EXPECT_TRUE(answer->isError) << "answers on the queue";
    w.advance(1);
    EXPECT_FALSE(answer->isError);
    // An unknown identifier does not spoil the request: the known product is returned and the
    // other is listed apart, with isError false.
    ASSERT_EQ(answer->products.size(), 1u);
    EXPECT_EQ(answer->products[0].localizedPrice, "R$ 3,00");
    EXPECT_EQ(answer->invalidProducts, std::vector<std::string>{"doacao.9"});
}

TEST(BasicStore, RestoresOnlyWhatItWasToldIsRestorable) {
    StoreWorld w;
    ScriptedStore store(w.queue, catalogue());
    store.start(w.listener(), &w.owner);
    store.restore();
    w.advance(1);
    // The start event has arrived by now, but it carries no transaction and so does not count as a
    // state.
    EXPECT_TRUE(w.states().empty()) << "a consumable is never restored";
    store.setRestorable({"doacao.3"});
    store.restore();
    w.advance(1);
    // Exactly one state: the earlier restore(), made when nothing was restorable, is not answered
    // again later.
    ASSERT_EQ(w.states(), std::vector<State>{State::restored});
    EXPECT_EQ(w.events.back().transaction->productIdentifier, "doacao.3");
}

TEST(DesktopStoreSimulator, AsksTheSheetAndEndsThePurchaseAsItIsAnswered) {
    for (PurchaseAnswer given : {PurchaseAnswer::confirm, PurchaseAnswer::cancel, PurchaseAnswer::fail}) {
        SCOPED_TRACE(static_cast<int>(given));
        StoreWorld w;
        DesktopStoreSimulator store(w.queue, catalogue());
        std::vector<PurchaseSheetRequest> asked;
        // A separate key from w.owner, so the sheet and the transaction listener can be removed
        // independently.
        int sheetOwner = 0;
        store.setPurchaseSheet([&](const PurchaseSheetRequest& request) { asked.push_back(request); }, &sheetOwner);
        store.start(w.listener(), &w.owner);
        // No advance() is needed here, whereas the scripted store above waits out its activation
        // time.
        EXPECT_TRUE(store.isActive());
        store.purchase("doacao.3");
        EXPECT_TRUE(asked.empty()) << "the sheet is asked on the queue";
        // A single turn of the queue brings both the purchasing event and the request for the
        // sheet.
        w.advance(1);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].product.productIdentifier, "doacao.3");
        EXPECT_EQ(asked[0].product.localizedPrice, "R$ 3,00");
        EXPECT_EQ(asked[0].storeName, "Desktop Store Simulator");
        EXPECT_EQ(w.states(), std::vector<State>{State::purchasing});

        // The request was copied into asked and is answered after the sheet callback has returned,
        // as happens when a person takes time to decide.
        asked[0].answer(given);
        // Confirm is the telling choice: after a cancel or a failure, a second answer that counted
        // would add a purchased state to the list.
        asked[0].answer(PurchaseAnswer::confirm);  // a second answer changes nothing
        w.advance(1);
        const State expected = given == PurchaseAnswer::confirm  ? State::purchased
                               : given == PurchaseAnswer::cancel ? State::cancelled
                                                                 : State::failed;
        EXPECT_EQ(w.states(), (std::vector<State>{State::purchasing, expected}));
    }
}

TEST(DesktopStoreSimulator, WithoutASheetThePurchaseFailsInsteadOfHanging) {
    StoreWorld w;
    DesktopStoreSimulator store(w.queue, catalogue());
    int sheetOwner = 0;
    int asked = 0;
    store.setPurchaseSheet([&](const PurchaseSheetRequest&) { ++asked; }, &sheetOwner);
    // This must come before the purchase. The sheet is then gone when the store wants to ask, so
    // asked stays at 0.
    store.cancelOwnedBy(&sheetOwner);  // the sheet's owner went away
    store.start(w.listener(), &w.owner);
    store.purchase("doacao.3");
    // The failure is required only by the end of the second turn of the queue; the test does not
    // fix which of the two turns brings it.
    w.advance(1);
    w.advance(1);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(w.states(), (std::vector<State>{State::purchasing, State::failed}));
}

TEST(StoreChoice, ThePlatformPicksTheStoreUnlessOneIsNamed) {
    // The platform is passed as a string, so each pairing can be tried on whichever machine runs
    // the tests. A named choice wins over it: android gets no store automatically but does get the
    // scripted one when asked.
    struct Case {
        StoreChoice choice;
        const char* platform;
        const char* store;  // nullptr: none
    } cases[] = {
        {StoreChoice::automatic, "mac", "Desktop Store Simulator"},
        {StoreChoice::automatic, "win32", "Desktop Store Simulator"},
        {StoreChoice::automatic, "ios", nullptr},
        {StoreChoice::automatic, "android", nullptr},
        {StoreChoice::automatic, "linux", nullptr},
        {StoreChoice::scripted, "android", "Scripted Store"},
        {StoreChoice::simulator, "ios", "Desktop Store Simulator"},
        {StoreChoice::none, "mac", nullptr},
    };
    Timers queue;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + std::to_string(static_cast<int>(c.choice)));
        auto store = createStore(c.choice, c.platform, queue, catalogue());
        if (!c.store) {
            EXPECT_EQ(store, nullptr);
            continue;
        }
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->name(), c.store);
    }
    EXPECT_EQ(parseStoreChoice("simulator"), StoreChoice::simulator);
    EXPECT_EQ(parseStoreChoice("scripted"), StoreChoice::scripted);
    EXPECT_EQ(parseStoreChoice("none"), StoreChoice::none);
    // Names are matched with their case. An unknown one gives nullopt, which is different from the
    // valid choice none.
    EXPECT_EQ(parseStoreChoice("Simulator"), std::nullopt);
    EXPECT_EQ(parseStoreChoice(""), std::nullopt);
}

}  // namespace
}  // namespace engine
