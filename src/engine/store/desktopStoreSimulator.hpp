#pragma once
// The store of the desktop platforms: it sells the products of its
// catalogue without charging anything, and asks the app to show the purchase
// sheet on which a person confirms, cancels or makes the purchase fail. With
// no sheet to ask, a purchase fails.
#include <string>
#include <vector>

#include "engine/store/basicStore.hpp"

namespace engine {

class DesktopStoreSimulator : public BasicStore {
public:
    static constexpr const char* storeName = "Desktop Store Simulator";

    DesktopStoreSimulator(Timers& queue, std::vector<ProductRecord> catalogue);

    void setPurchaseSheet(PurchaseSheet sheet, const void* owner) override;
    void cancelOwnedBy(const void* owner) override;

protected:
    void decide(const Transaction& purchasing) override;
    std::string failureText() const override { return "Simulated failure: nothing was charged."; }

private:
    void ask(std::uint64_t transactionId, const std::string& productIdentifier);

    PurchaseSheet sheet_;
    const void* sheetOwner_ = nullptr;
};

}  // namespace engine
