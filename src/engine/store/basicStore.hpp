#pragma once
// The part every store backend of this build shares: the product catalogue,
// open transactions, the listeners and their owners, and the queue their
// events travel through. A backend says only whether it becomes active and
// how a purchase it has taken ends.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ownerScope.hpp"
#include "engine/motion/timers.hpp"
#include "engine/store/store.hpp"

namespace engine {

class BasicStore : public Store {
public:
    // `queue` delivers the events (the runtime's timers); `catalogue` holds
    // the products set up in this store.
    BasicStore(std::string name, Timers& queue, std::vector<ProductRecord> catalogue);

    std::string name() const override { return name_; }
    void start(TransactionListener listener, const void* owner) override;
    bool isActive() const override { return active_; }
    bool canLoadProducts() const override { return canLoadProducts_; }
    void loadProducts(const std::vector<std::string>& productIdentifiers, ProductListener listener,
                      const void* owner) override;
    void purchase(const std::string& productIdentifier) override;
    void restore() override;
    void consumePurchase(const std::string& productIdentifier) override;
    void finishTransaction(const Transaction& transaction) override;
    void cancelOwnedBy(const void* owner) override;

    // What the app asked of the store, oldest first.
    int startCount() const { return starts_; }
    const std::vector<std::string>& purchasesAsked() const { return purchases_; }
    const std::vector<std::string>& consumptionsAsked() const { return consumptions_; }
    const std::vector<std::uint64_t>& finishedTransactions() const { return finished_; }
    // Transactions sent and not finished yet.
    std::size_t openTransactionCount() const { return open_.size(); }
    // Products a restore gives back.
    void setRestorable(std::vector<std::string> productIdentifiers) { restorable_ = std::move(productIdentifiers); }

protected:
    // Called by start(): what the backend does to become active.
    virtual void activate() { setActive(true); }
    // A purchase taken by the store, "purchasing" already sent: the backend
    // ends it with settle(), at once or later.
    virtual void decide(const Transaction& purchasing) = 0;
    // Ends a taken purchase as answered, `delayMs` from now; a failure says
    // `errorText`, or failureText() when none is given. False when the
    // purchase was already answered.
    bool settle(std::uint64_t transactionId, PurchaseAnswer answer, double delayMs = 0,
                const std::string& errorText = "");
    virtual std::string failureText() const { return "The purchase could not be completed."; }

    void setActive(bool active) { active_ = active; }
    void setCanLoadProducts(bool can) { canLoadProducts_ = can; }
    const ProductRecord* product(const std::string& productIdentifier) const;
    // Queues work on the runtime's timers, dropped with `owner` (the store
    // itself when none is given) and never run once the store is gone: the
    // store owns every entry it queues, and knows whose work each one is.
    void post(double delayMs, std::function<void()> work, const void* owner = nullptr);
    // Closures the store hands out (a purchase sheet's answer) are guarded
    // by its scope: they do nothing once the store is gone.
    const OwnerScope& scope() const { return scope_; }
    std::vector<std::uint64_t> awaitingAnswer() const;

private:
    void deliver(const TransactionEvent& event, const void* owner);
    void send(Transaction transaction, double delayMs = 0);
    Transaction newTransaction(TransactionState state, const std::string& productIdentifier);
    void failAtOnce(const std::string& productIdentifier, const std::string& type, const std::string& text);

    struct Posted {
        TimerId timer;
        const void* owner;
    };

    OwnerScope scope_;  // first: cancels last
    std::string name_;
    Timers& queue_;
    std::vector<ProductRecord> catalogue_;
    TransactionListener listener_;
    const void* listenerOwner_ = nullptr;
    bool active_ = false;
    bool canLoadProducts_ = true;
    std::uint64_t nextTransaction_ = 1;
    // Purchases taken and not answered yet, by transaction id.
    std::map<std::uint64_t, std::string> awaiting_;
    std::map<std::uint64_t, Transaction> open_;
    // Product requests not answered yet, with their owners.
    std::map<std::uint64_t, const void*> loads_;
    std::uint64_t nextLoad_ = 1;
    std::map<std::uint64_t, Posted> posted_;  // queued and not run yet, by serial
    std::uint64_t nextPost_ = 1;
    std::vector<std::string> restorable_;
    int starts_ = 0;
    std::vector<std::string> purchases_, consumptions_;
    std::vector<std::uint64_t> finished_;
};

}  // namespace engine
