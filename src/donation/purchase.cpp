#include "donation/purchase.hpp"

#include "engine/core/logText.hpp"
#include "engine/runtime/runtime.hpp"

namespace terco {

namespace {
// Answers the wrapper gives itself are never delivered inside the call.
constexpr double replyDelayMs = 1;
// How long a started store has to report itself active.
constexpr double startCheckMs = 1500;

std::string messageFor(const engine::Transaction& transaction) {
    switch (transaction.state) {
        case engine::TransactionState::purchased: return "Compra realizada com sucesso!";
        case engine::TransactionState::restored: return "Compra anterior restaurada.";
        case engine::TransactionState::failed: return "Falha na compra: " + transaction.errorString;
        case engine::TransactionState::cancelled: return "Compra cancelada pelo usuário.";
        case engine::TransactionState::purchasing: return "Compra em andamento...";
    }
    return {};
}
}  // namespace

purchase::purchase(engine::Runtime& runtime, engine::Store::PurchaseSheet sheet)
    : scope_(this, runtime), runtime_(runtime), sheet_(std::move(sheet)) {}

void purchase::log(const std::string& line) { runtime_.log().line(line); }

void purchase::later(std::function<void()> work) { runtime_.timers().after(replyDelayMs, std::move(work), this); }

bool purchase::isActive() const { return initialised_ && store_ && store_->isActive(); }

purchase::StoreWanted purchase::storeFor(const std::string& platformName) {
    if (platformName == "ios") return {true, "Apple In-App Purchase"};
    if (platformName == "android") return {true, "Google Play Billing"};
    if (platformName == "mac" || platformName == "win32") {
        log("WARN: Usando loja simulada no Desktop.");
        return {true, "Desktop Store Simulator"};
    }
    return {};
}

void purchase::init(purchaseCallbacks callbacks) {
    if (initialised_) {
        log("WARN: Purchase module já inicializado.");
        if (auto done = callbacks.onInitComplete)
            later([this, done] { done(store_ && store_->isActive(), "Módulo já estava inicializado."); });
        return;
    }
    callbacks_ = std::move(callbacks);
    auto report = [this](bool success, const std::string& message) {
        later([this, success, message] {
            if (callbacks_.onInitComplete) callbacks_.onInitComplete(success, message);
        });
    };
    const StoreWanted wanted = storeFor(runtime_.device().platformName());
    if (!wanted.supported) {
        store_ = nullptr;
        log("ERRO: Plataforma não suportada para IAP.");
        report(false, "Plataforma não suportada.");
        return;
    }
    store_ = runtime_.store();
    if (!store_) {
        log("ERRO: Falha ao carregar o plugin da loja: " + (wanted.name.empty() ? std::string("N/A") : wanted.name));
        report(false, "Falha ao carregar plugin da loja.");
        return;
    }
    startStore(*store_);
}

void purchase::startStore(engine::Store& store) {
    if (sheet_) store.setPurchaseSheet(sheet_, this);
    store.start([this](const engine::TransactionEvent& event) { onTransaction(event); }, this);
    initialised_ = true;
    runtime_.timers().after(startCheckMs, [this] { checkStarted(); }, this);
}

void purchase::checkStarted() {
    const bool active = store_ && store_->isActive();
    if (active) {
        log("Loja inicializada e ativa.");
    } else {
        log("ERRO: Loja não está ativa após a inicialização.");
        initialised_ = false;  // the next init starts afresh
    }
    if (callbacks_.onInitComplete)
        callbacks_.onInitComplete(active, active ? "Loja inicializada com sucesso." : "Loja não ativou após inicialização.");
}

void purchase::onTransaction(const engine::TransactionEvent& event) {
    if (!event.transaction) {
        log("Loja: evento " + engine::oneLine(event.name));
        return;
    }
    const engine::Transaction& transaction = *event.transaction;
    log("Loja: " + std::string(engine::transactionStateName(transaction.state)) + " " +
        engine::oneLine(transaction.productIdentifier));
    if (callbacks_.onPurchaseStateChange)
        callbacks_.onPurchaseStateChange(transaction.state, transaction, messageFor(transaction));
    if (transaction.state != engine::TransactionState::purchasing && store_) store_->finishTransaction(transaction);
}

void purchase::loadProducts(const std::vector<std::string>& productIdentifiers) {
    auto fail = [this](const std::string& error) {
        later([this, error] {
            if (callbacks_.onLoadComplete) callbacks_.onLoadComplete(std::nullopt, std::nullopt, error);
        });
    };
    if (!isActive()) {
        log("ERRO: Loja não está ativa. Não é possível carregar produtos.");
        fail("Loja não está ativa.");
        return;
    }
    if (!store_->canLoadProducts()) {
        log("ERRO: A loja reporta que não pode carregar produtos no momento.");
        fail("Loja não pode carregar produtos.");
        return;
    }
    store_->loadProducts(
        productIdentifiers,
        [this](const engine::ProductEvent& event) {
            if (!callbacks_.onLoadComplete) return;
            if (event.isError) callbacks_.onLoadComplete(std::nullopt, std::nullopt, event.errorString);
            else callbacks_.onLoadComplete(event.products, event.invalidProducts, std::nullopt);
        },
        this);
}

bool purchase::purchaseProduct(const std::string& productIdentifier) {
    if (!isActive()) {
        log("ERRO: Loja não está ativa. Não é possível comprar.");
        later([this, productIdentifier] {
            engine::Transaction onlyProduct;
            onlyProduct.productIdentifier = productIdentifier;
            if (callbacks_.onPurchaseStateChange)
                callbacks_.onPurchaseStateChange(engine::TransactionState::failed, onlyProduct,
                                                 "Loja não está ativa para iniciar compra.");
        });
        return false;
    }
    store_->purchase(productIdentifier);
    return true;
}

void purchase::restorePurchases() {
    if (!isActive()) {
        log("ERRO: Loja não está ativa. Não é possível restaurar.");
        later([this] {
            if (callbacks_.onPurchaseStateChange)
                callbacks_.onPurchaseStateChange(engine::TransactionState::failed, engine::Transaction{},
                                                 "Loja não está ativa para restaurar.");
        });
        return;
    }
    store_->restore();
}

bool purchase::consumeProduct(const std::string& productIdentifier) {
    if (!isActive()) {
        log("ERRO: Loja não está ativa. Não é possível consumir.");
        return false;
    }
    store_->consumePurchase(productIdentifier);
    return true;
}

}  // namespace terco
