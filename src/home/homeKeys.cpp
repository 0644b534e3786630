#include "home/homeKeys.hpp"

namespace terco {

namespace {

constexpr KeyBinding<HomeKey> desktopKeys[] = {
    {"Return", HomeKey::mainAction},
    {"Keypad Enter", HomeKey::mainAction},
    {"N", HomeKey::start},
    {"C", HomeKey::resume},
    {"back", HomeKey::closeTopmost},
};

// The phone's back key acts even while the scenes change, as it always has.
constexpr KeyBinding<HomeKey> androidKeys[] = {
    {"back", HomeKey::closeTopmostOrQuit, false},
};

}  // namespace

std::span<const KeyBinding<HomeKey>> homeKeyBindings(std::string_view platform) {
    return keyBindingsFor<HomeKey>(platform, desktopKeys, androidKeys);
}

}  // namespace terco
