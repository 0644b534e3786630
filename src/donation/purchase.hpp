#pragma once
// The store wrapper: picks the store service by platform, starts it, and
// turns its transaction events into three callbacks with Portuguese
// messages. One per app; its state lives as long as the app.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ownerScope.hpp"
#include "engine/store/store.hpp"

namespace engine {
class Runtime;
}

namespace terco {

struct purchaseCallbacks {
    std::function<void(bool success, const std::string& message)> onInitComplete;
    // (valid products, invalid identifiers, error text): the lists are absent
    // on error, the error text on success.
    std::function<void(const std::optional<std::vector<engine::ProductRecord>>& products,
                       const std::optional<std::vector<std::string>>& invalidProducts,
                       const std::optional<std::string>& error)>
        onLoadComplete;
    std::function<void(engine::TransactionState state, const engine::Transaction& transaction,
                       const std::string& message)>
        onPurchaseStateChange;
};

class purchase {
public:
    // `sheet` shows the purchase screen for a store that has none of its own.
    explicit purchase(engine::Runtime& runtime, engine::Store::PurchaseSheet sheet = {});
    purchase(const purchase&) = delete;
    purchase& operator=(const purchase&) = delete;

    void init(purchaseCallbacks callbacks = {});
    bool isActive() const;
    // A store was found for this platform by the last init, active or not.
    bool hasStore() const { return store_ != nullptr; }
    void loadProducts(const std::vector<std::string>& productIdentifiers);
    bool purchaseProduct(const std::string& productIdentifier);
    void restorePurchases();
    bool consumeProduct(const std::string& productIdentifier);

private:
    // The store a platform name calls for, and the name the log gives it.
    struct StoreWanted {
        bool supported = false;
        std::string name;
    };
    StoreWanted storeFor(const std::string& platformName);
    void startStore(engine::Store& store);
    void checkStarted();
    void onTransaction(const engine::TransactionEvent& event);
    void later(std::function<void()> work);
    void log(const std::string& line);

    engine::OwnerScope scope_;  // first: cancels last
    engine::Runtime& runtime_;
    engine::Store::PurchaseSheet sheet_;
    engine::Store* store_ = nullptr;
    bool initialised_ = false;
    purchaseCallbacks callbacks_;
};

}  // namespace terco
