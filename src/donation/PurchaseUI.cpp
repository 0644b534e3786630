#include "donation/PurchaseUI.hpp"

#include "donation/donationProduct.hpp"
#include "engine/core/logText.hpp"
#include "engine/runtime/runtime.hpp"
#include "shell/appState.hpp"

namespace terco {

namespace {
// On Android a bought donation is consumed this long after the purchase, so
// the store lets the same product be bought again.
constexpr double consumeDelayMs = 1000;

const char* const thankedPicture = "assets/donation_on.png";

engine::TextObject* whiteText(engine::Display& display, engine::Group& parent, const std::string& text) {
    return display.newText(parent, {.text = text, .font = "system", .fontSize = 32, .align = engine::TextAlign::center});
}

// White text over a dark plate this opaque reads at better than 5 : 1 over
// any background, white included: the kinds' backgrounds run from night blue
// to golden glow.
constexpr double plateAlpha = 0.85;
constexpr double platePadX = 16, platePadY = 6;
const engine::Color plateColour{0.05, 0.07, 0.14, plateAlpha};

engine::RectShape* addPlate(engine::Display& display, engine::Group& parent, const std::string& id) {
    engine::RectShape* plate = display.newRect(parent, 0, 0, 1, 1);
    plate->id = id;
    plate->fill = plateColour;
    plate->cornerRadius = 14;
    plate->isVisible = false;
    return plate;
}

// The plate sits under a bottom-centred text, a little larger than it; an
// empty text has none.
void fitPlate(engine::RectShape* plate, const engine::TextObject& text) {
    if (!plate) return;
    plate->isVisible = !text.text().empty() && text.isVisible;
    plate->setWidth(text.width() + 2 * platePadX);
    plate->setHeight(text.height() + 2 * platePadY);
    plate->x = text.x;
    plate->y = text.y - text.height() / 2;
}

void anchorBottomRight(engine::DisplayObject& object) {
    object.anchorX = 1;
    object.anchorY = 1;
}
}  // namespace

PurchaseUI::PurchaseUI(AppState& state)
    : scope_(this, state.runtime),
      state_(state),
      sheet_(state),
      wrapper_(state.runtime, [this](const engine::PurchaseSheetRequest& request) { sheet_.show(request); }) {}

void PurchaseUI::createButtom(engine::Group& parent) {
    engine::Display& display = state_.runtime.display();
    const ScreenFrame& frame = state_.scr_crtl;

    engine::ImageObject* button = display.newImage(parent, "assets/donation.png");
    button->id = "donation";
    anchorBottomRight(*button);
    button->xScale = button->yScale = 0.5;
    button->x = frame.right - 15;
    button->y = frame.bottom - 280;
    button->alpha = 0.5;
    button->addTouchListener([this](engine::TouchEvent& event) { return onButtonTouch(event); });
    button_ = button;

    engine::ImageObject* processing = display.newImage(parent, "assets/liturgia/process_liturgia.png");
    processing->id = "donationProcessing";
    anchorBottomRight(*processing);
    processing->x = frame.right - 60;
    processing->y = button->y - 100;
    processing->alpha = 0.5;
    processing->isVisible = false;
    processing_ = processing;

    labelPlate_ = addPlate(display, parent, "donationLabelPlate");
    engine::TextObject* label = whiteText(display, parent, state_.idioma.text("DOAR"));
    label->id = "donationLabel";
    label->anchorY = 1;
    label->x = processing->x - 30;
    label->y = processing->y + 100;
    label_ = label;
    fitPlate(labelPlate_.get(), *label);

    statusPlate_ = addPlate(display, parent, "donationStatusPlate");
    engine::TextObject* status = whiteText(display, parent, "");
    status->id = "donationStatus";
    status->anchorY = 1;
    status->x = state_.runtime.screen().width / 2;
    status->y = frame.bottom - 190;
    status_ = status;
}

// Only the beginning of a touch counts; the rest of it is taken too, so it
// reaches nothing under the button.
bool PurchaseUI::onButtonTouch(const engine::TouchEvent& event) {
    if (event.phase != engine::TouchPhase::began) return true;
    if (!state_.enableScreen) return true;
    // A donation already on its way: this touch asks for no second one.
    if (starting_ || purchasePending_) return true;
    showProcessing(true);
    if (ready_) {
        startPurchase();
        return true;
    }
    starting_ = true;
    wrapper_.init(callbacks());
    return true;
}

void PurchaseUI::startPurchase() {
    purchasePending_ = true;
    // A store that is not active answers "failed" 1 ms later, which ends the
    // pending purchase again.
    wrapper_.purchaseProduct(donationProductId);
}

purchaseCallbacks PurchaseUI::callbacks() {
    purchaseCallbacks record;
    record.onInitComplete = [this](bool success, const std::string& message) { onInitComplete(success, message); };
    record.onLoadComplete = [this](const auto& products, const auto& invalid, const auto& error) {
        onLoadComplete(products, invalid, error);
    };
    record.onPurchaseStateChange = [this](engine::TransactionState s, const engine::Transaction& t,
                                          const std::string& message) { onPurchaseStateChange(s, t, message); };
    return record;
}

// Only the report a touch is waiting for buys, and only once: any other
// report of a start (a late one, whatever came before it) just says whether
// the store is ready.
void PurchaseUI::onInitComplete(bool success, const std::string& message) {
    const bool touchWaiting = starting_;
    starting_ = false;
    if (success) {
        ready_ = true;
        if (touchWaiting && !purchasePending_) startPurchase();
    } else {
        ready_ = false;
        // The wrapper's message stays in the log. A build with no store for
        // this platform can never take a donation; a store that did not come
        // up may next time.
        state_.runtime.log().line("Donate: " + engine::oneLine(message));
        setStatus(wrapper_.hasStore() ? "LOJA_INDISPONIVEL" : "DOACAO_INDISPONIVEL");
    }
    refresh();
}

void PurchaseUI::onLoadComplete(const std::optional<std::vector<engine::ProductRecord>>& products,
                                const std::optional<std::vector<std::string>>&,
                                const std::optional<std::string>& error) {
    if (error || !products) {
        setStatus("PRODUTOS_INDISPONIVEIS");
        ready_ = false;
    } else {
        for (const engine::ProductRecord& product : *products) products_[product.productIdentifier] = product;
        ready_ = true;
    }
    refresh();
}

void PurchaseUI::onPurchaseStateChange(engine::TransactionState state, const engine::Transaction& transaction,
                                       const std::string& message) {
    showProcessing(false);
    switch (state) {
        case engine::TransactionState::purchased:
            if (onAndroid()) {
                setStatus("DOACAO_RECEBIDA");
                consumeLater(transaction.productIdentifier);
            } else {
                purchasePending_ = false;
                showThanks();
            }
            break;
        case engine::TransactionState::restored:
            state_.runtime.log().line("Donate: restored " + engine::oneLine(transaction.productIdentifier));
            setStatus("DOACAO_RESTAURADA");
            break;
        case engine::TransactionState::failed:
            purchasePending_ = false;
            setStatus("COMPRA_ERRO");
            break;
        case engine::TransactionState::cancelled:
            purchasePending_ = false;
            state_.runtime.log().line("Donate: " + engine::oneLine(message));
            setStatus("COMPRA_CANCELADA");
            break;
        case engine::TransactionState::purchasing:
            setStatus("COMPRA_EM_ANDAMENTO");
            showProcessing(true);
            break;
    }
}

// Owned by this module, not by the scene: the consumption is asked for even
// if the home screen has been left in the meantime.
void PurchaseUI::consumeLater(const std::string& productIdentifier) {
    state_.runtime.timers().after(
        consumeDelayMs,
        [this, productIdentifier] {
            purchasePending_ = false;
            if (wrapper_.consumeProduct(productIdentifier)) showThanks();
            else setStatus("DOACAO_NAO_CONCLUIDA");
        },
        this);
}

void PurchaseUI::showThanks() {
    setStatus("DOACAO_OBRIGADO");
    if (engine::ImageObject* button = button_.get()) state_.runtime.display().setImage(*button, thankedPicture);
}

// The processing icon is on while a donation is on its way, and at rest
// otherwise, also beside an error.
void PurchaseUI::refresh() {
    showProcessing(starting_ || purchasePending_);
    auto donation = products_.find(donationProductId);
    const bool offered = donation != products_.end();
    if (engine::ImageObject* button = button_.get()) button->alpha = ready_ && offered ? 1 : 0.5;
    if (!offered) return;
    setStatusText(donation->second.title + " (" + donation->second.localizedPrice + ")");
    wrapper_.consumeProduct(donationProductId);
}

void PurchaseUI::setStatus(const std::string& key) {
    setStatusText(state_.idioma.text(key));
    statusKey_ = key;
}

void PurchaseUI::setStatusText(const std::string& text) {
    statusKey_.clear();
    if (engine::TextObject* status = status_.get()) {
        status->setText(text);
        fitPlate(statusPlate_.get(), *status);
    }
    // The status may carry the store's own words (a product's title, an error).
    state_.runtime.log().line("Donate: " + engine::oneLine(text));
}

void PurchaseUI::refreshTexts() {
    if (engine::TextObject* label = label_.get()) {
        label->setText(state_.idioma.text("DOAR"));
        fitPlate(labelPlate_.get(), *label);
    }
    if (engine::TextObject* status = status_.get(); status && !statusKey_.empty()) {
        status->setText(state_.idioma.text(statusKey_));
        fitPlate(statusPlate_.get(), *status);
    }
}

void PurchaseUI::showProcessing(bool shown) {
    if (engine::ImageObject* processing = processing_.get()) processing->isVisible = shown;
}

bool PurchaseUI::onAndroid() const { return state_.runtime.device().platformName() == "android"; }

}  // namespace terco
