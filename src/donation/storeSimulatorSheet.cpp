#include "donation/storeSimulatorSheet.hpp"

#include <array>
#include <string>

#include "donation/donationProduct.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/widget/button.hpp"
#include "shell/appState.hpp"

namespace terco {

namespace {

struct SheetTexts {
    const char* heading;
    const char* notice;
    const char* confirm;
    const char* cancel;
    const char* fail;
};

// By language index, 1 Portuguese to 4 Italian.
const std::array<SheetTexts, 4> sheetTexts = {{
    {"Simulador de loja", "Isto é uma simulação: nada será cobrado.", "Confirmar compra", "Cancelar",
     "Simular falha"},
    {"Simulador de tienda", "Esto es una simulación: no se cobrará nada.", "Confirmar compra", "Cancelar",
     "Simular fallo"},
    {"Store simulator", "This is a simulation: nothing will be charged.", "Confirm purchase", "Cancel",
     "Simulate failure"},
    {"Simulatore dello store", "È una simulazione: nessun addebito.", "Conferma acquisto",
     "Annulla", "Simula errore"},
}};

const SheetTexts& textsFor(int language) {
    return sheetTexts[languageSlot(language)];
}

// The panel picture is 960 x 720; positions below are from its centre.
constexpr double panelHeight = 720;
constexpr double bottomMargin = 40;
constexpr double slideMs = 350;

const engine::Color goldLight{0.965, 0.890, 0.604, 1};
const engine::Color skyBlue{0.839, 0.902, 0.949, 1};
const engine::Color navy{0.078, 0.149, 0.247, 1};

engine::TextObject* addText(engine::Display& display, engine::Group& parent, const std::string& text,
                            const std::string& font, double size, engine::Color color, double x, double y,
                            double anchorX = 0.5, double wrap = 0) {
    const engine::TextAlign align = anchorX == 0   ? engine::TextAlign::left
                                    : anchorX == 1 ? engine::TextAlign::right
                                                   : engine::TextAlign::center;
    engine::TextObject* object = display.newText(
        parent, {.text = text, .font = font, .fontSize = size, .width = wrap, .align = align, .color = color});
    object->anchorX = anchorX;
    object->x = x;
    object->y = y;
    return object;
}

}  // namespace

storeSimulatorSheet::storeSimulatorSheet(AppState& state) : state_(state) {}

storeSimulatorSheet::~storeSimulatorSheet() {
    if (engine::Group* sheet = sheet_.get()) sheet->removeSelf();
}

void storeSimulatorSheet::show(const engine::PurchaseSheetRequest& request) {
    if (isWaiting()) {
        if (request.answer) request.answer(engine::PurchaseAnswer::fail);
        return;
    }
    // A sheet still sliding away after its answer goes at once.
    if (engine::Group* old = sheet_.get()) old->removeSelf();
    answer_ = request.answer;
    build(request);
}

void storeSimulatorSheet::build(const engine::PurchaseSheetRequest& request) {
    engine::Runtime& runtime = state_.runtime;
    engine::Display& display = runtime.display();
    const ScreenFrame& frame = state_.scr_crtl;
    const SheetTexts& texts = textsFor(state_.idioma.getIdioma());

    // On the stage's root, above the scene: it outlives the home screen that
    // asked for it, so its answer is never lost with that scene.
    engine::Group* sheet = display.newGroup(runtime.stage().root());
    sheet->id = "storeSheet";
    sheet_ = sheet;

    // The whole screen, letterbox areas too, dimmed; it takes every touch
    // so nothing under the sheet can be reached.
    engine::RectShape* shade =
        display.newRect(*sheet, 540, 960, runtime.screen().width, runtime.screen().height);
    shade->id = "storeSheetShade";
    shade->fill = {0, 0, 0, 0.55};
    shade->isHitTestable = true;
    shade->addTouchListener([](engine::TouchEvent&) { return true; });

    engine::Group* panel = display.newGroup(*sheet);
    panel->id = "storeSheetPanel";
    panel_ = panel;
    display.newImage(*panel, "assets/store/sheet_base.png");
    addText(display, *panel, texts.heading, "systemBold", 46, goldLight, 0, -288);

    engine::ImageObject* icon = display.newImage(*panel, "assets/donation.png", -372, -160);
    icon->xScale = icon->yScale = 0.5;
    // The donation is named in the user's language, whatever the store's
    // catalogue calls it.
    const std::string productTitle = request.product.productIdentifier == donationProductId
                                         ? state_.idioma.text("DOACAO_TITULO")
                                         : request.product.title;
    engine::TextObject* title =
        addText(display, *panel, productTitle, "systemBold", 42, {1, 1, 1, 1}, -290, -182, 0);
    title->id = "storeSheetTitle";
    engine::TextObject* product =
        addText(display, *panel, request.product.productIdentifier, "system", 32, skyBlue, -290, -132, 0);
    product->id = "storeSheetProduct";
    engine::TextObject* price =
        addText(display, *panel, request.product.localizedPrice, "systemBold", 48, goldLight, 410, -160, 1);
    price->id = "storeSheetPrice";

    engine::TextObject* notice = addText(display, *panel, texts.notice, "system", 34, {1, 1, 1, 1}, 0, -50, 0.5, 820);
    notice->id = "storeSheetNotice";

    addButtons(*panel);

    panelRestY_ = frame.bottom - bottomMargin - panelHeight / 2;
    panelHiddenY_ = frame.bottom + panelHeight / 2 + bottomMargin;
    panel->x = 540;
    panel->y = panelHiddenY_;
    runtime.transitions().to(panel, engine::motion({{engine::Property::y, panelRestY_}}, slideMs, 0,
                                                   engine::easing::outCubic));
    shade->alpha = 0;
    runtime.transitions().to(shade, engine::motion({{engine::Property::alpha, 1}}, slideMs));

    // As it takes every touch, it takes every key: nothing under it starts
    // a prayer while the sheet waits. The back key (Escape) cancels.
    runtime.stage().addKeyListener(
        [this](const engine::KeyEvent& event) {
            if (event.keyName == "back" && event.phase == engine::KeyPhase::down)
                answer(engine::PurchaseAnswer::cancel);
            return true;
        },
        sheet);
}

void storeSimulatorSheet::addButtons(engine::Group& panel) {
    engine::Display& display = state_.runtime.display();
    const SheetTexts& texts = textsFor(state_.idioma.getIdioma());
    struct Choice {
        const char* id;
        const char* label;
        engine::PurchaseAnswer answer;
        bool main;
        double x, y;
    };
    const Choice choices[] = {
        {"storeSheetConfirm", texts.confirm, engine::PurchaseAnswer::confirm, true, 0, 80},
        {"storeSheetCancel", texts.cancel, engine::PurchaseAnswer::cancel, false, -195, 225},
        {"storeSheetFail", texts.fail, engine::PurchaseAnswer::fail, false, 195, 225},
    };
    for (const Choice& choice : choices) {
        engine::ButtonOptions options;
        const std::string face = choice.main ? "assets/store/btn_confirm" : "assets/store/btn_sheet";
        options.defaultFile = face + "_off.png";
        options.overFile = face + "_on.png";
        options.label = choice.label;
        options.font = choice.main ? "systemBold" : "system";
        options.fontSize = choice.main ? 40 : 34;
        options.labelColor = options.labelOverColor = choice.main ? navy : engine::Color{1, 1, 1, 1};
        options.labelYOffset = -3;
        const engine::PurchaseAnswer answer = choice.answer;
        options.onRelease = [this, answer](engine::TouchEvent&) {
            this->answer(answer);
            return true;
        };
        auto* button = panel.insert(std::make_unique<engine::Button>(display, options));
        button->id = choice.id;
        button->x = choice.x;
        button->y = choice.y;
    }
}

// The answer goes to the store once; the sheet slides away meanwhile.
void storeSimulatorSheet::answer(engine::PurchaseAnswer answer) {
    if (!answer_) return;
    auto reply = std::move(answer_);
    answer_ = nullptr;
    close();
    reply(answer);
}

void storeSimulatorSheet::close() {
    engine::Group* sheet = sheet_.get();
    engine::Group* panel = panel_.get();
    if (!sheet || !panel) return;
    engine::Transitions& transitions = state_.runtime.transitions();
    engine::TransitionSpec slide =
        engine::motion({{engine::Property::y, panelHiddenY_}}, slideMs * 0.7, 0, engine::easing::inCubic);
    slide.onComplete = [sheet] { sheet->removeSelf(); };
    transitions.to(panel, std::move(slide));
    if (engine::DisplayObject* shade = sheet->find("storeSheetShade"))
        transitions.to(shade, engine::motion({{engine::Property::alpha, 0}}, slideMs * 0.7));
}

}  // namespace terco
