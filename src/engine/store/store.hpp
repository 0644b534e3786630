#pragma once
// A platform's in-app purchase service. The app receives one from the
// runtime, or none when this build carries no store for the platform.
//
// Every answer is an event queued on the runtime's timers and delivered on
// the main loop, never inside the call that asked for it. Listeners are
// registered with an owner; once cancelOwnedBy(owner) has run (the runtime's
// cancelOwnedBy calls it), nothing more reaches them, not even an event
// already queued.
#include <functional>
#include <string>
#include <vector>

#include "engine/store/storeRecords.hpp"

namespace engine {

class Store {
public:
    using TransactionListener = std::function<void(const TransactionEvent&)>;
    using ProductListener = std::function<void(const ProductEvent&)>;
    using PurchaseSheet = std::function<void(const PurchaseSheetRequest&)>;

    virtual ~Store() = default;

    // A name for the log ("Desktop Store Simulator").
    virtual std::string name() const = 0;

    // Starts the service; transaction events from now on go to `listener`
    // (a second start replaces the first listener).
    virtual void start(TransactionListener listener, const void* owner) = 0;
    virtual bool isActive() const = 0;
    virtual bool canLoadProducts() const = 0;
    virtual void loadProducts(const std::vector<std::string>& productIdentifiers, ProductListener listener,
                              const void* owner) = 0;
    virtual void purchase(const std::string& productIdentifier) = 0;
    virtual void restore() = 0;
    virtual void consumePurchase(const std::string& productIdentifier) = 0;
    // Tells the store the app has dealt with a transaction; until then the
    // store keeps it open.
    virtual void finishTransaction(const Transaction& transaction) = 0;

    // Stores that draw no purchase screen of their own ask `sheet` to show
    // one. Stores with their own screen ignore it.
    virtual void setPurchaseSheet(PurchaseSheet sheet, const void* owner) {
        (void)sheet;
        (void)owner;
    }

    virtual void cancelOwnedBy(const void* owner) = 0;
};

}  // namespace engine
