#include "home/homeKeys.hpp"

namespace terco {

namespace {

constexpr KeyBinding<HomeKey> desktopKeys[] = {
    {"Return", HomeKey::start},
    {"Keypad Enter", HomeKey::start},
    {"C", HomeKey::resume},
    {"back", HomeKey::closeTopmost},
};

// The phone's back key quits at once, whatever the screen is doing.
constexpr KeyBinding<HomeKey> androidKeys[] = {
    {"back", HomeKey::quit, false},
};

}  // namespace

std::span<const KeyBinding<HomeKey>> homeKeyBindings(std::string_view platform) {
    return keyBindingsFor<HomeKey>(platform, desktopKeys, androidKeys);
}

}  // namespace terco
