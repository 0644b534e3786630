/*
 * Lets a person end each purchase through a sheet the app shows. decide() queues ask(), which
 * hands the sheet a request holding the product and an answer closure; calling that closure, at
 * once or much later, leads back to settle().
 */
#include "engine/store/desktopStoreSimulator.hpp"

namespace engine {

DesktopStoreSimulator::DesktopStoreSimulator(Timers& queue, std::vector<ProductRecord> catalogue)
    : BasicStore(storeName, queue, std::move(catalogue)) {}

void DesktopStoreSimulator::setPurchaseSheet(PurchaseSheet sheet, const void* owner) {
    sheet_ = std::move(sheet);
    sheetOwner_ = owner;
}

void DesktopStoreSimulator::cancelOwnedBy(const void* owner) {
    BasicStore::cancelOwnedBy(owner);
    if (owner && sheetOwner_ == owner) {
        sheet_ = nullptr;
        sheetOwner_ = nullptr;
    }
}

// The sheet is asked on the queue, after "purchasing" has been sent.
void DesktopStoreSimulator::decide(const Transaction& purchasing) {
    const std::uint64_t id = purchasing.id;
    const std::string productIdentifier = purchasing.productIdentifier;
    // No owner is passed, so the question belongs to the store and is still asked after the
    // listener's owner has been cancelled.
    post(0, [this, id, productIdentifier] { ask(id, productIdentifier); });
}

void DesktopStoreSimulator::ask(std::uint64_t transactionId, const std::string& productIdentifier) {
    const ProductRecord* sold = product(productIdentifier);
    if (!sheet_ || !sold) {
        // Without a sheet nobody could ever answer: fail rather than hang.
        settle(transactionId, PurchaseAnswer::fail, 0, "The store simulator has no purchase sheet to show.");
        return;
    }
    PurchaseSheetRequest request;
    request.storeName = name();
    request.product = *sold;
    // settle() ignores an id already answered, so calling the closure twice has no further effect.
    request.answer = scope().guard([this, transactionId](PurchaseAnswer answer) { settle(transactionId, answer); });
    // The copy keeps the function alive if the sheet replaces or clears sheet_ while it runs.
    PurchaseSheet sheet = sheet_;
    sheet(request);
}

}  // namespace engine
