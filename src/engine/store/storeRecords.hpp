#pragma once
// What a store service reports: transactions, products, and the answer a
// person gives on a purchase screen.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TransactionState { purchasing, purchased, restored, failed, cancelled };

// "purchasing", "purchased", "restored", "failed" or "cancelled".
std::string_view transactionStateName(TransactionState state);

struct Transaction {
    std::uint64_t id = 0;  // the store's handle, for finishTransaction; 0 when the store made none
    TransactionState state = TransactionState::purchasing;
    std::string productIdentifier;
    bool isError = false;
    std::string errorType;
    std::string errorString;
};

// The store's own events (its start, say) carry no transaction.
struct TransactionEvent {
    std::string name;
    std::optional<Transaction> transaction;
};

struct ProductRecord {
    std::string productIdentifier;
    std::string title;
    std::string description;
    std::string localizedPrice;
};

struct ProductEvent {
    bool isError = false;
    std::string errorString;
    std::vector<ProductRecord> products;
    std::vector<std::string> invalidProducts;
};

// How the person on the purchase screen answered.
enum class PurchaseAnswer { confirm, cancel, fail };

// What a store that has no purchase screen of its own asks the app to show.
// `answer` may be called once; later calls are ignored.
struct PurchaseSheetRequest {
    std::string storeName;
    ProductRecord product;
    std::function<void(PurchaseAnswer)> answer;
};

}  // namespace engine
