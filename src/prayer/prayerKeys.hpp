#pragma once
// The keys of a prayer scene, by platform. A desktop moves the prayer with
// the keys a reader expects (as the tools panel's next and prior), pauses
// the narrator and leaves as the back button does; a phone has only its
// back key, which leaves too. The Escape key arrives as "back".
#include <span>
#include <string_view>

#include <vector>

#include "ui/keyBindings.hpp"
#include "ui/keysOverlay.hpp"

namespace terco {

enum class PrayerKey { next, prior, pause, leave, keysHelp };

std::span<const KeyBinding<PrayerKey>> prayerKeyBindings(std::string_view platform);
// The desktop's keys of a prayer as the keys list shows them.
std::vector<KeyHelpLine> prayerKeyHelp(int language);

}  // namespace terco
