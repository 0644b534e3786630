/*
 * Turns what the app asks of a store into transactions, and these into events on the timer queue.
 * An accepted purchase enters awaiting_ and is announced as purchasing; decide() then hands it to
 * the backend, which ends it through settle(). The outcome is kept in open_ until
 * finishTransaction and travels through send() and post() to deliver(), which checks the
 * listener's owner once more. Queued work carries an owner, which lets cancelOwnedBy drop it
 * before it runs.
 */
#include "engine/store/basicStore.hpp"

#include <algorithm>

namespace engine {

namespace {
const char* const transactionEventName = "storeTransaction";
}  // namespace

std::string_view transactionStateName(TransactionState state) {
    switch (state) {
        case TransactionState::purchasing: return "purchasing";
        case TransactionState::purchased: return "purchased";
        case TransactionState::restored: return "restored";
        case TransactionState::failed: return "failed";
        case TransactionState::cancelled: return "cancelled";
    }
    return "failed";
}

BasicStore::BasicStore(std::string name, Timers& queue, std::vector<ProductRecord> catalogue)
    : scope_(this, queue), name_(std::move(name)), queue_(queue), catalogue_(std::move(catalogue)) {}

void BasicStore::post(double delayMs, std::function<void()> work, const void* owner) {
    // The closure needs a key to find its own entry, and the timer id does not exist until after()
    // has returned, so a serial is used.
    const std::uint64_t serial = nextPost_++;
    const TimerId timer = queue_.after(
        delayMs,
        [this, serial, work = std::move(work)] {
            // Erased before the work runs, so that a cancelOwnedBy called from inside it does not
            // try to cancel the timer now firing.
            posted_.erase(serial);
            work();
        },
        this);
    posted_[serial] = Posted{timer, owner ? owner : this};
}

void BasicStore::start(TransactionListener listener, const void* owner) {
    ++starts_;
    listener_ = std::move(listener);
    listenerOwner_ = owner;
    activate();
    // Queued whether or not activate() made the store active, so "init" alone does not mean that
    // purchases will be accepted.
    post(0, [this, owner] { deliver(TransactionEvent{"init", std::nullopt}, owner); }, owner);
}

// An event reaches the listener that was current when it was sent, unless
// that listener's owner has been cancelled since.
void BasicStore::deliver(const TransactionEvent& event, const void* owner) {
    // The match is by owner: after a restart by the same owner, its new listener receives what was
    // still queued.
    if (!listener_ || listenerOwner_ != owner) return;
    TransactionListener listener = listener_;  // the listener may start the store again
    listener(event);
}

void BasicStore::send(Transaction transaction, double delayMs) {
    // Purchasing is only an announcement and leaves nothing to finish. Outcomes are recorded here,
    // before delivery, so they count as open even if no listener ever hears of them.
    if (transaction.state != TransactionState::purchasing) open_[transaction.id] = transaction;
    // Taken now rather than at delivery, so an event is not handed to another owner who starts the
    // store during the delay.
    const void* owner = listenerOwner_;
    post(
        delayMs, [this, owner, transaction] { deliver(TransactionEvent{transactionEventName, transaction}, owner); },
        owner);
}

Transaction BasicStore::newTransaction(TransactionState state, const std::string& productIdentifier) {
    Transaction transaction;
    transaction.id = nextTransaction_++;
    transaction.state = state;
    transaction.productIdentifier = productIdentifier;
    return transaction;
}

// A refused purchase gets a transaction id of its own and never enters awaiting_: the listener
// sees a single failed event, with no purchasing before it, and there is nothing for settle() to
// answer.
void BasicStore::failAtOnce(const std::string& productIdentifier, const std::string& type, const std::string& text) {
    Transaction failed = newTransaction(TransactionState::failed, productIdentifier);
    failed.isError = true;
    failed.errorType = type;
    failed.errorString = text;
    send(failed);
}

// The pointer leads into catalogue_, which is not changed after construction; null for an unknown
// product.
const ProductRecord* BasicStore::product(const std::string& productIdentifier) const {
    auto found = std::find_if(catalogue_.begin(), catalogue_.end(), [&](const ProductRecord& p) {
        return p.productIdentifier == productIdentifier;
    });
    return found == catalogue_.end() ? nullptr : &*found;
}

void BasicStore::loadProducts(const std::vector<std::string>& productIdentifiers, ProductListener listener,
                              const void* owner) {
    // The answer is settled during this call and only its delivery waits, so the store turning
    // inactive in between does not alter it.
    ProductEvent event;
    if (!active_ || !canLoadProducts_) {
        event.isError = true;
        event.errorString = "The store cannot load products now.";
    } else {
        for (const std::string& id : productIdentifiers) {
            if (const ProductRecord* known = product(id)) event.products.push_back(*known);
            else event.invalidProducts.push_back(id);
        }
    }
    const std::uint64_t request = nextLoad_++;
    loads_[request] = owner;
    post(
        0, [this, request, listener = std::move(listener), event] {
            // The erase doubles as the test that the request is still wanted: cancelOwnedBy
            // removes the entries of its owner.
            if (loads_.erase(request) > 0 && listener) listener(event);
        },
        owner);
}

void BasicStore::purchase(const std::string& productIdentifier) {
    // Noted before the checks, so purchasesAsked() includes refused purchases.
    purchases_.push_back(productIdentifier);
    if (!active_) return failAtOnce(productIdentifier, "storeNotActive", "The store is not active.");
    if (!product(productIdentifier))
        return failAtOnce(productIdentifier, "unknownProduct", "No product " + productIdentifier + " in this store.");
    // A real store refuses a second payment screen for a product it is
    // still selling; so does this one.
    for (const auto& [id, awaited] : awaiting_)
        if (awaited == productIdentifier)
            return failAtOnce(productIdentifier, "purchaseInProgress",
                              "A purchase of this product is already in progress.");
    Transaction purchasing = newTransaction(TransactionState::purchasing, productIdentifier);
    // Must come before decide(): a backend may call settle() inside it, and settle() accepts only
    // ids found here.
    awaiting_[purchasing.id] = productIdentifier;
    send(purchasing);
    decide(purchasing);
}

bool BasicStore::settle(std::uint64_t transactionId, PurchaseAnswer answer, double delayMs,
                        const std::string& errorText) {
    auto found = awaiting_.find(transactionId);
    if (found == awaiting_.end()) return false;
    // Filled in by hand because newTransaction would give a new id, and the outcome has to carry
    // the id that purchasing had.
    Transaction ended;
    ended.id = transactionId;
    ended.productIdentifier = found->second;
    // The purchase counts as answered from here, not from delivery: a second answer gets false,
    // and the product can be bought again while the event waits. The identifier is copied first
    // because the erase invalidates `found`.
    awaiting_.erase(found);
    switch (answer) {
        case PurchaseAnswer::confirm:
            ended.state = TransactionState::purchased;
            break;
        case PurchaseAnswer::cancel:
            ended.state = TransactionState::cancelled;
            ended.isError = true;
            ended.errorType = "paymentCancelled";
            ended.errorString = "The purchase was cancelled.";
            break;
        case PurchaseAnswer::fail:
            ended.state = TransactionState::failed;
            ended.isError = true;
            ended.errorType = "purchaseFailed";
            ended.errorString = errorText.empty() ? failureText() : errorText;
            break;
    }
    send(ended, delayMs);
    return true;
}

std::vector<std::uint64_t> BasicStore::awaitingAnswer() const {
    std::vector<std::uint64_t> ids;
    for (const auto& entry : awaiting_) ids.push_back(entry.first);
    return ids;
}

void BasicStore::restore() {
    // An inactive store stays silent here; unlike purchase(), no failed event follows.
    if (!active_) return;
    for (const std::string& id : restorable_) send(newTransaction(TransactionState::restored, id));
}

void BasicStore::consumePurchase(const std::string& productIdentifier) { consumptions_.push_back(productIdentifier); }

void BasicStore::finishTransaction(const Transaction& transaction) {
    // Ids start at 1, so 0 marks a transaction that did not come from newTransaction.
    if (transaction.id == 0) return;
    open_.erase(transaction.id);
    finished_.push_back(transaction.id);
}

// Drops the owner's queued work, its listener and its product requests. Purchases in awaiting_ and
// open_ stay, as they belong to the store and not to whoever listens.
void BasicStore::cancelOwnedBy(const void* owner) {
    // Listeners and product requests may be registered with a null owner; without this test a null
    // argument would match them.
    if (!owner) return;
    std::erase_if(posted_, [&](const auto& entry) {
        if (entry.second.owner != owner) return false;
        queue_.cancel(entry.second.timer);
        return true;
    });
    if (listenerOwner_ == owner) {
        listener_ = nullptr;
        listenerOwner_ = nullptr;
    }
    std::erase_if(loads_, [owner](const auto& entry) { return entry.second == owner; });
}

}  // namespace engine
