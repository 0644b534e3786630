#include "prayer/prayerKeys.hpp"

namespace terco {

namespace {

constexpr KeyBinding<PrayerKey> desktopKeys[] = {
    {"Space", PrayerKey::next},    {"Right", PrayerKey::next}, {"PageDown", PrayerKey::next},
    {"Left", PrayerKey::prior},    {"PageUp", PrayerKey::prior}, {"P", PrayerKey::pause},
    {"back", PrayerKey::leave},
};

// The phone's back key leaves even while the scenes change, as it always has.
constexpr KeyBinding<PrayerKey> androidKeys[] = {
    {"back", PrayerKey::leave, false},
};

}  // namespace

std::span<const KeyBinding<PrayerKey>> prayerKeyBindings(std::string_view platform) {
    return keyBindingsFor<PrayerKey>(platform, desktopKeys, androidKeys);
}

}  // namespace terco
