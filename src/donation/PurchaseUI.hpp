#pragma once
// The donation button of the home screen: a picture, a processing icon, a
// label ("Donate" in the user's language) and a status line, and the flow start store -> buy ->
// (Android) consume. Its state lives as long as the app: the home scene
// builds new display objects on each visit, and the flags, the product list
// and a purchase in progress carry over to them.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "donation/purchase.hpp"
#include "donation/storeSimulatorSheet.hpp"
#include "engine/core/ownerScope.hpp"
#include "engine/display/display.hpp"
#include "engine/input/touchEvent.hpp"

namespace terco {

struct AppState;

class PurchaseUI {
public:
    explicit PurchaseUI(AppState& state);
    PurchaseUI(const PurchaseUI&) = delete;
    PurchaseUI& operator=(const PurchaseUI&) = delete;

    // Makes the button, the processing icon, the label and the status line
    // in `parent`, placed by the screen frame.
    void createButtom(engine::Group& parent);
    // The label and the status line again in the current language.
    void refreshTexts();

    purchase& wrapper() { return wrapper_; }
    storeSimulatorSheet& sheet() { return sheet_; }
    bool isReady() const { return ready_; }
    // From a purchase request until the store has answered it, and on
    // Android until the consumption has been asked for: a touch on the button
    // then does nothing, so nobody pays twice.
    bool isPurchasePending() const { return purchasePending_; }
    // From a touch that started the store until the store's start reports:
    // that report buys, once, for that touch, and a touch meanwhile does
    // nothing.
    bool isStarting() const { return starting_; }

private:
    bool onButtonTouch(const engine::TouchEvent& event);
    void startPurchase();
    purchaseCallbacks callbacks();
    void onInitComplete(bool success, const std::string& message);
    void onLoadComplete(const std::optional<std::vector<engine::ProductRecord>>& products,
                        const std::optional<std::vector<std::string>>& invalidProducts,
                        const std::optional<std::string>& error);
    void onPurchaseStateChange(engine::TransactionState state, const engine::Transaction& transaction,
                               const std::string& message);
    void consumeLater(const std::string& productIdentifier);
    void showThanks();
    void refresh();
    // A status line by its key in the language tables, kept so that a
    // change of language can say it again.
    void setStatus(const std::string& key);
    void setStatusText(const std::string& text);
    void showProcessing(bool shown);
    bool onAndroid() const;

    engine::OwnerScope scope_;  // first: cancels last
    AppState& state_;
    storeSimulatorSheet sheet_;  // before the wrapper, which hands it to the store
    purchase wrapper_;
    bool ready_ = false;
    bool purchasePending_ = false;
    bool starting_ = false;
    std::map<std::string, engine::ProductRecord> products_;
    engine::Ref<engine::ImageObject> button_, processing_;
    engine::Ref<engine::TextObject> label_, status_;
    engine::Ref<engine::RectShape> labelPlate_, statusPlate_;
    std::string statusKey_;
};

}  // namespace terco
