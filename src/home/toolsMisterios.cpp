/*
 * Connects a strip of mystery icons to the owner and keeps its caption in step with the chosen
 * set. Touches and calls from code both pass through setMisterio; a touch then also reports
 * onPicked.
 */
#include "home/toolsMisterios.hpp"

#include "home/homeNames.hpp"
#include "shell/appState.hpp"

namespace terco {

toolsMisterios::toolsMisterios(AppState& state, toolsMisteriosOptions options)
    : state_(state),
      options_(std::move(options)),
      strip_(state.runtime, chooserStripOptions{
                                "assets/btnMisterio.png", "assets/misterio", "misterio", true,
                                [&state] { return state.enableScreen.isOpen(); },
                                [this](int k) {
                                    setMisterio(k);
                                    if (options_.onPicked) options_.onPicked(k);
                                },
                                {},
                            }) {}

std::string toolsMisterios::captionOf(int misterio) const { return state_.idioma.text(mysteryCaptionKey(misterio)); }

std::unique_ptr<engine::Group> toolsMisterios::show() {
    std::unique_ptr<engine::Group> outer = strip_.show();
    // The caption is written once strip_.show has built the strip.
    refresh();
    return outer;
}

void toolsMisterios::setMisterio(int n) {
    // Checked first, so a bad number changes neither caption nor mark.
    if (n < 1 || n > 4) return;
    strip_.setCaption(captionOf(n));
    strip_.mark(n);
    if (options_.onMisterio) options_.onMisterio(n);
}

// Reads the stored setting, not the marked icon; without a stored value the caption names set 1.
void toolsMisterios::refresh() { strip_.setCaption(captionOf(state_.TercoSettings.intOr(settingsKeys::MISTERIO, 1))); }

}  // namespace terco
