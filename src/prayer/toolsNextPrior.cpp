/*
 * Builds a masked panel whose inner group slides sideways between two x positions, and sends its
 * button releases by id through one handler, to the owner's callbacks or to the panel itself.
 * Nothing can move until show has made the groups. The open flag names the place the last slide is
 * heading for, so pressing the handle during a slide turns it round.
 */
#include "prayer/toolsNextPrior.hpp"

namespace terco {

namespace {

using engine::motion;

constexpr double baseAlpha = 0.8;
constexpr double buttonX = 40, firstButtonY = -120;
constexpr double overlap = 2;    // each button covers the one above by this much
constexpr double slideMs = 500;  // the engine's default transition

}  // namespace

toolsNextPrior::toolsNextPrior(engine::Runtime& runtime, std::function<void()> onNext, std::function<void()> onPrior,
                               std::function<void()> onPower)
    : runtime_(runtime), onNext_(std::move(onNext)), onPrior_(std::move(onPrior)), onPower_(std::move(onPower)) {}

toolsNextPrior::~toolsNextPrior() {
    if (engine::Group* outer = outer_.get()) outer->removeSelf();
}

engine::Group& toolsNextPrior::show(engine::Group& parent) {
    if (engine::Group* old = outer_.get()) old->removeSelf();
    engine::Display& display = runtime_.display();
    engine::Group* outer = display.newGroup(parent);
    outer_ = outer;
    engine::Group* slider = display.newGroup(*outer);
    slider_ = slider;

    engine::ImageObject* base = display.newImage(*slider, nextPriorBaseImage, 0, 0);
    base->alpha = baseAlpha;

    // The handler keeps its own copy of the id, because it runs after this call has returned.
    const auto addButton = [&](const std::string& id, const std::string& rest, const std::string& pressed, double y) {
        engine::ButtonOptions options;
        options.defaultFile = rest;
        options.overFile = pressed;
        options.onRelease = [this, id](engine::TouchEvent&) {
            act(id);
            return true;
        };
        auto* button = slider->add<engine::Button>(display, options);
        button->id = id;
        button->x = buttonX;
        button->y = y;
        return button;
    };
    engine::Button* next = addButton("next", "assets/btnNext_off.png", "assets/btnNext_on.png", firstButtonY);
    // With buttons 100 units high, prior lands at -120 + 100 - 2 = -22 and power at 76.
    engine::Button* prior =
        addButton("prior", "assets/btnPrior_off.png", "assets/btnPrior_on.png", next->y + next->height() - overlap);
    addButton("power", powerImageOff, powerImageOn, prior->y + prior->height() - overlap);
    engine::Button* handle = addButton("tools", nextPriorHandleImage, nextPriorHandleImage, 0);
    // Placed from the base's size, replacing the position addButton gave: a base of 300 by 400
    // puts the handle at -110, -152.
    handle->x = buttonX - base->width() / 2;
    handle->y = 48 - base->height() / 2;

    // The mask belongs to the outer group, so it stays put while the slider moves within it.
    if (auto window = runtime_.assets().mask(nextPriorMaskImage)) outer->setMask(*window);

    // Starting from the open state matters: close returns at once when the flag is false, and no
    // first slide would run.
    slider->x = openX;
    open_ = true;
    close();
    return *outer;
}

void toolsNextPrior::open() {
    if (open_) return;
    open_ = true;
    slideTo(openX);
}

void toolsNextPrior::close() {
    if (!open_) return;
    open_ = false;
    slideTo(closedX);
}

void toolsNextPrior::slideTo(double x) {
    engine::Group* slider = slider_.get();
    if (!slider) return;
    engine::Transitions& transitions = runtime_.transitions();
    // Two slides running together would both write x.
    transitions.cancel(slide_);
    slide_ = transitions.to(slider, motion({{engine::Property::x, x}}, slideMs));
}

void toolsNextPrior::act(const std::string& id) {
    if (id == "tools") {
        if (open_)
            close();
        else
            open();
    } else if (id == "next") {
        if (onNext_) onNext_();
    } else if (id == "prior") {
        if (onPrior_) onPrior_();
    } else if (id == "power") {
        // Power also closes the panel; next and prior leave it as it is, ready for another press.
        if (onPower_) onPower_();
        close();
    }
}

engine::Button* toolsNextPrior::control(const std::string& id) const {
    engine::Group* slider = slider_.get();
    if (!slider) return nullptr;
    // The result is null as well when the id belongs to something other than a button.
    return dynamic_cast<engine::Button*>(slider->find(id));
}

}  // namespace terco
