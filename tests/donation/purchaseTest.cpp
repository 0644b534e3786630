// The store wrapper: which store each platform gets, the start and its
// 1.5 s check, the messages of every transaction state, and the answers it
// gives itself when the store is not active.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "donation/donationProduct.hpp"
#include "donation/purchase.hpp"
#include "engine/store/scriptedStore.hpp"
#include "support/testApp.hpp"

namespace terco {
namespace {

using engine::TransactionState;

// One call of the state callback, copied so that it can be read after the store has dropped the
// transaction.
struct StateChange {
    TransactionState state;
    engine::Transaction transaction;
    std::string message;
    // Taken while the callback runs, because afterwards the finished list can no longer tell which
    // of the two came first.
    bool finishedBeforeCallback = false;
};

// A runtime on the null backend, a scripted store (or none), the wrapper,
// and a record of every callback.
struct WrapperWorld {
    // The factory and the recorders hold on to this object's address, so a world must stay where
    // it was built. The wrapper is made last because it needs the runtime.
    explicit WrapperWorld(const std::string& platform, bool withStore = true,
                          engine::ScriptedStoreAnswers answers = {}) {
        testing::TestAppOptions app;
        app.platform = platform;
        app.backends.store = [this, withStore, answers](engine::BackendContext& context) {
            // An empty pointer of the full type instead of nullptr: both returns of the lambda
            // must have the same type for it to be deduced.
            if (!withStore) return std::unique_ptr<engine::ScriptedStore>();
            auto scripted = std::make_unique<engine::ScriptedStore>(context.timers, donationCatalogue(), answers);
            store = scripted.get();
            return scripted;
        };
        runtime = std::make_unique<engine::Runtime>(testing::runtimeOptionsFor(docs, app));
        wrapper = std::make_unique<purchase>(*runtime);
    }

    // Every set of callbacks made here writes to the same three lists, so a second init with a new
    // recorder adds to the earlier records instead of starting afresh.
    purchaseCallbacks recorder() {
        purchaseCallbacks callbacks;
        callbacks.onInitComplete = [this](bool success, const std::string& message) {
            inits.push_back({success, message});
        };
        callbacks.onLoadComplete = [this](const auto& products, const auto& invalid, const auto& error) {
            loads.push_back({products, invalid, error});
        };
        callbacks.onPurchaseStateChange = [this](TransactionState state, const engine::Transaction& transaction,
                                                 const std::string& message) {
            bool finished = false;
            // Looks the transaction up among those the store has finished so far. An id of 0 never
            // counts as finished, and in a world without a store the flag stays false.
            if (store)
                for (auto id : store->finishedTransactions()) finished |= id == transaction.id && id != 0;
            changes.push_back({state, transaction, message, finished});
        };
        return callbacks;
    }

    // Starts the store and lets the 1.5 s check report.
    void started() {
        wrapper->init(recorder());
        // 100 ms past the check, about six frames, so the report is in whatever the rounding to
        // frames.
        runtime->advance(1600);
    }
    // Compares whole lines, so a prefix such as "ERRO: " has to be part of the text asked for.
    bool logged(const std::string& line) const {
        for (const auto& l : runtime->log().lines())
            if (l == line) return true;
        return false;
    }

    struct Init {
        bool success;
        std::string message;
    };
    // A load that fails fills only the error, and one that succeeds fills the products and the
    // invalid names and leaves the error empty.
    struct Load {
        std::optional<std::vector<engine::ProductRecord>> products;
        std::optional<std::vector<std::string>> invalid;
        std::optional<std::string> error;
    };

    // Members are destroyed from the last to the first, so the wrapper goes before the runtime it
    // refers to, and the runtime before its folder. Keep these declarations in this order.
    testing::TempFolder docs;
    std::unique_ptr<engine::Runtime> runtime;
    // Not owned. It is null until the factory has run and stays null without a store, so only
    // tests that have one may use it.
    engine::ScriptedStore* store = nullptr;
    std::unique_ptr<purchase> wrapper;
    std::vector<Init> inits;
    std::vector<Load> loads;
    std::vector<StateChange> changes;
};

// The platform decides before the store does: on "linux" a store is on offer and is refused all
// the same. Refusals are reported after 1 ms and real starts after the 1.5 s check, but both come
// through onInitComplete and never from within init.
TEST(purchase, EachPlatformGetsItsStoreOrIsToldWhyNot) {
    struct Case {
        const char* platform;
        bool withStore;
        std::vector<const char*> log;
        bool success;
        const char* message;
        double reportMs;  // when onInitComplete comes
    } cases[] = {
        {"linux", true, {"ERRO: Plataforma não suportada para IAP."}, false, "Plataforma não suportada.", 1},
        {"ios", false, {"ERRO: Falha ao carregar o plugin da loja: Apple In-App Purchase"}, false,
         "Falha ao carregar plugin da loja.", 1},
        {"android", false, {"ERRO: Falha ao carregar o plugin da loja: Google Play Billing"}, false,
         "Falha ao carregar plugin da loja.", 1},
        {"mac", false,
         {"WARN: Usando loja simulada no Desktop.", "ERRO: Falha ao carregar o plugin da loja: Desktop Store Simulator"},
         false, "Falha ao carregar plugin da loja.", 1},
        {"android", true, {"Loja inicializada e ativa."}, true, "Loja inicializada com sucesso.", 1500},
        {"win32", true, {"WARN: Usando loja simulada no Desktop.", "Loja inicializada e ativa."}, true,
         "Loja inicializada com sucesso.", 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + (c.withStore ? " with a store" : " without a store"));
        WrapperWorld w(c.platform, c.withStore);
        w.wrapper->init(w.recorder());
        EXPECT_TRUE(w.inits.empty()) << "never inside init";
        // Closes in on the report from both sides: for 1500 ms it must be missing at about 1480
        // and there, exactly once, at about 1520.
        w.runtime->advance(c.reportMs - 20);  // frames are 16.7 ms apart
        EXPECT_TRUE(w.inits.empty()) << "not before " << c.reportMs << " ms";
        w.runtime->advance(40);
        ASSERT_EQ(w.inits.size(), 1u);
        EXPECT_EQ(w.inits[0].success, c.success);
        EXPECT_EQ(w.inits[0].message, c.message);
        for (const char* line : c.log) EXPECT_TRUE(w.logged(line)) << line;
        // The report and the wrapper's own view of the store must agree, for refused platforms
        // too.
        EXPECT_EQ(w.wrapper->isActive(), c.success);
    }
}

// A failed check has to undo the wrapper's started state. Otherwise the second init would only
// answer that it is already running, and the store could never be tried again.
TEST(purchase, AStoreNotActiveAfterStartIsStartedAfreshByTheNextInit) {
    engine::ScriptedStoreAnswers answers;
    answers.becomesActive = false;
    WrapperWorld w("android", true, answers);
    w.started();
    ASSERT_EQ(w.inits.size(), 1u);
    EXPECT_FALSE(w.inits[0].success);
    EXPECT_EQ(w.inits[0].message, "Loja não ativou após inicialização.");
    EXPECT_TRUE(w.logged("ERRO: Loja não está ativa após a inicialização."));

    w.store->answers().becomesActive = true;
    w.started();
    // Two starts and no warning: the second init took the full path again, with its own wait and
    // its own report.
    EXPECT_EQ(w.store->startCount(), 2);
    EXPECT_FALSE(w.logged("WARN: Purchase module já inicializado."));
    ASSERT_EQ(w.inits.size(), 2u);
    EXPECT_TRUE(w.inits[1].success);
}

// The second init comes 100 ms after the first, while the store needs 1000 ms to become active. It
// gets a quick answer about the state at that moment, and its other callbacks are not kept.
TEST(purchase, ASecondInitAnswersFromTheRunningStoreAndKeepsTheFirstCallbacks) {
    engine::ScriptedStoreAnswers answers;
    answers.activationMs = 1000;
    WrapperWorld w("ios", true, answers);
    w.wrapper->init(w.recorder());
    w.runtime->advance(100);

    std::vector<WrapperWorld::Init> second;
    int secondStateChanges = 0;
    purchaseCallbacks other;
    other.onInitComplete = [&](bool success, const std::string& message) { second.push_back({success, message}); };
    other.onPurchaseStateChange = [&](auto, const auto&, const auto&) { ++secondStateChanges; };
    w.wrapper->init(other);
    EXPECT_TRUE(w.logged("WARN: Purchase module já inicializado."));
    EXPECT_TRUE(second.empty());
    w.runtime->advance(20);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_FALSE(second[0].success) << "the store is not active yet";
    EXPECT_EQ(second[0].message, "Módulo já estava inicializado.");

    // Brings the time since the first init to about 1620 ms, past the check at 1500, so the first
    // start reports even though another init came in between.
    w.runtime->advance(1500);
    ASSERT_EQ(w.inits.size(), 1u) << "the first start reports to the first record";
    EXPECT_TRUE(w.inits[0].success);
    // An init with no callbacks at all must neither fail nor empty the first record; the purchase
    // after it shows that the record still gets the events.
    w.wrapper->init({});
    w.wrapper->purchaseProduct("doacao.3");
    w.runtime->advance(1000);
    EXPECT_EQ(secondStateChanges, 0);
    EXPECT_EQ(w.changes.size(), 2u) << "purchasing and purchased reach the first record";
    EXPECT_EQ(w.store->startCount(), 1);
}

TEST(purchase, EveryTransactionStateHasItsMessageAndIsFinishedAfterTheCallback) {
    struct Case {
        engine::PurchaseAnswer answer;
        TransactionState state;
        const char* message;
    } cases[] = {
        {engine::PurchaseAnswer::confirm, TransactionState::purchased, "Compra realizada com sucesso!"},
        {engine::PurchaseAnswer::cancel, TransactionState::cancelled, "Compra cancelada pelo usuário."},
        {engine::PurchaseAnswer::fail, TransactionState::failed, "Falha na compra: Cartão recusado"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        engine::ScriptedStoreAnswers answers;
        answers.answer = c.answer;
        // Set for all three answers, but only the failed purchase may carry it, after "Falha na
        // compra: ".
        answers.failureText = "Cartão recusado";
        WrapperWorld w("android", true, answers);
        w.started();
        EXPECT_TRUE(w.wrapper->purchaseProduct("doacao.3"));
        w.runtime->advance(1000);
        // The "purchasing" report and one ending. A third entry would mean that the ending was
        // reported twice.
        ASSERT_EQ(w.changes.size(), 2u);
        EXPECT_EQ(w.changes[0].state, TransactionState::purchasing);
        EXPECT_EQ(w.changes[0].message, "Compra em andamento...");
        EXPECT_EQ(w.changes[1].state, c.state);
        EXPECT_EQ(w.changes[1].message, c.message);
        EXPECT_EQ(w.changes[1].transaction.productIdentifier, "doacao.3");
        EXPECT_FALSE(w.changes[1].finishedBeforeCallback) << "the callback comes before the finish";
        EXPECT_EQ(w.store->finishedTransactions(), std::vector<std::uint64_t>{w.changes[1].transaction.id})
            << "finished once; \"purchasing\" is not finished";
        EXPECT_EQ(w.store->openTransactionCount(), 0u);
    }

    // Restoring does not go through a purchase, so it has a world of its own and brings a single
    // change, with no "purchasing" before it.
    WrapperWorld w("android");
    w.started();
    w.store->setRestorable({"doacao.3"});
    w.wrapper->restorePurchases();
    w.runtime->advance(20);
    ASSERT_EQ(w.changes.size(), 1u);
    EXPECT_EQ(w.changes[0].state, TransactionState::restored);
    EXPECT_EQ(w.changes[0].message, "Compra anterior restaurada.");
    EXPECT_EQ(w.store->finishedTransactions().size(), 1u);
    EXPECT_TRUE(w.logged("Loja: evento init")) << "the store's own event only reaches the log";
}

// A store that goes inactive after its start is noticed by each call anew. Purchase and
// consumption return false at once, while loading, buying and restoring also answer through their
// callbacks, later.
TEST(purchase, WithTheStoreNotActiveEveryOperationSaysSo) {
    WrapperWorld w("android");
    w.wrapper->init(w.recorder());  // started, not yet checked: not initialised for long
    w.store->setActiveNow(false);
    w.wrapper->loadProducts({"doacao.3"});
    EXPECT_FALSE(w.wrapper->purchaseProduct("doacao.3"));
    w.wrapper->restorePurchases();
    EXPECT_FALSE(w.wrapper->consumeProduct("doacao.3"));
    EXPECT_TRUE(w.loads.empty() && w.changes.empty()) << "answers come 1 ms later";
    for (const char* line : {"ERRO: Loja não está ativa. Não é possível carregar produtos.",
                             "ERRO: Loja não está ativa. Não é possível comprar.",
                             "ERRO: Loja não está ativa. Não é possível restaurar.",
                             "ERRO: Loja não está ativa. Não é possível consumir."})
        EXPECT_TRUE(w.logged(line)) << line;
    w.runtime->advance(20);
    ASSERT_EQ(w.loads.size(), 1u);
    EXPECT_FALSE(w.loads[0].products || w.loads[0].invalid);
    EXPECT_EQ(w.loads[0].error, "Loja não está ativa.");
    // Two changes, from the purchase and the restore. The refused consumption has no callback to
    // answer through, only its return value and its log line.
    ASSERT_EQ(w.changes.size(), 2u);
    EXPECT_EQ(w.changes[0].state, TransactionState::failed);
    EXPECT_EQ(w.changes[0].message, "Loja não está ativa para iniciar compra.");
    EXPECT_EQ(w.changes[0].transaction.productIdentifier, "doacao.3");
    EXPECT_EQ(w.changes[1].message, "Loja não está ativa para restaurar.");
    // A restore is not about one product, so its failure names none.
    EXPECT_EQ(w.changes[1].transaction.productIdentifier, "");
    EXPECT_TRUE(w.store->purchasesAsked().empty() && w.store->consumptionsAsked().empty());
}

// Being active and being able to load products are two separate conditions: the start succeeds
// here, and still the load is refused with a message of its own.
TEST(purchase, LoadsProductsWhenTheStoreCan) {
    engine::ScriptedStoreAnswers answers;
    answers.canLoadProducts = false;
    WrapperWorld w("ios", true, answers);
    w.started();
    w.wrapper->loadProducts({"doacao.3"});
    EXPECT_TRUE(w.logged("ERRO: A loja reporta que não pode carregar produtos no momento."));
    w.runtime->advance(20);
    ASSERT_EQ(w.loads.size(), 1u);
    EXPECT_EQ(w.loads[0].error, "Loja não pode carregar produtos.");

    w.store->answers().canLoadProducts = true;
    // Calls the store directly, not through the wrapper's init, so the wrapper keeps the callbacks
    // it has and the next load is still recorded.
    w.store->start([](const engine::TransactionEvent&) {}, nullptr);  // the store restarts on its own
    // One product from the catalogue and one outside it: the unknown name comes back among the
    // invalid ones and does not turn the whole load into an error.
    w.wrapper->loadProducts({"doacao.3", "doacao.7"});
    w.runtime->advance(20);
    ASSERT_EQ(w.loads.size(), 2u);
    ASSERT_TRUE(w.loads[1].products && w.loads[1].invalid);
    ASSERT_EQ(w.loads[1].products->size(), 1u);
    EXPECT_EQ((*w.loads[1].products)[0].title, "Doação");
    EXPECT_EQ(*w.loads[1].invalid, std::vector<std::string>{"doacao.7"});
    EXPECT_FALSE(w.loads[1].error);
}

// The wrapper is destroyed with a sale under way and an answer of its own still due, while the
// runtime and the store live on. Neither may call into the dead object, so it must cancel its
// timers and take back its listener.
TEST(purchase, NothingReachesAWrapperThatIsGone) {
    WrapperWorld w("android");
    w.wrapper->init(w.recorder());
    w.runtime->advance(1600);
    w.wrapper->purchaseProduct("doacao.3");
    w.wrapper->init(w.recorder());  // a 1 ms answer pending too
    // Taken before the wrapper goes, as the sale may already have left entries; what matters is
    // that the total does not grow.
    const std::size_t before = w.changes.size() + w.inits.size();
    w.wrapper.reset();
    // Time enough for both the 1 ms answer and the store's answer to the sale to have arrived.
    w.runtime->advance(2000);
    EXPECT_EQ(w.changes.size() + w.inits.size(), before);
    EXPECT_EQ(w.runtime->timers().pendingCount(), 0u);
    // The store forgot the wrapper's listener: later events reach nobody.
    w.store->setRestorable({"doacao.3"});
    w.store->restore();
    w.runtime->advance(100);
    EXPECT_EQ(w.changes.size() + w.inits.size(), before);
}

}  // namespace
}  // namespace terco
