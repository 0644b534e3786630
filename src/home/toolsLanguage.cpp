/*
 * Connects a strip of flags to the owner's language callbacks. A touch arrives through onFlag and
 * may end in a save; a change made by code comes through setLanguage and does not.
 */
#include "home/toolsLanguage.hpp"

#include "shell/appState.hpp"

namespace terco {

toolsLanguage::toolsLanguage(AppState& state, toolsLanguageOptions options)
    : options_(std::move(options)),
      strip_(state.runtime, chooserStripOptions{
                                "assets/btnLang.png", "assets/lang", "lang", false,
                                [&state] { return state.enableScreen.isOpen(); },
                                [this](int k) { onFlag(k); },
                                [this] {
                                    if (engine::Group* view = strip_.view()) view->toFront();
                                    if (options_.onOpened) options_.onOpened();
                                },
                            }) {}

std::unique_ptr<engine::Group> toolsLanguage::show() { return strip_.show(); }

void toolsLanguage::setLanguage(int n) {
    // A number the strip refuses to mark is not reported.
    if (!strip_.mark(n)) return;
    if (options_.onLang) options_.onLang(n);
}

void toolsLanguage::onFlag(int n) {
    strip_.mark(n);
    if (!options_.onLang) return;
    options_.onLang(n);
    // Comes after onLang, so the owner has heard the new language before it is asked to save.
    if (options_.onSetting) options_.onSetting();
}

}  // namespace terco
