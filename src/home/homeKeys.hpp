#pragma once
// The keys of the home screen, by platform. On a desktop Return does the
// screen's main action (Continue when it is offered, else Start), N starts
// anew as the Start button does, C continues, and Escape closes whatever is
// open on top. On Android the back key closes what is open on top too, and
// quits only from the bare home screen. Escape and the phone's back key
// both arrive as "back".
#include <span>
#include <string_view>

#include <vector>

#include "ui/keyBindings.hpp"
#include "ui/keysOverlay.hpp"

namespace terco {

enum class HomeKey { mainAction, start, resume, closeTopmost, closeTopmostOrQuit, keysHelp };

std::span<const KeyBinding<HomeKey>> homeKeyBindings(std::string_view platform);
// The desktop's keys of the home screen as the keys list shows them.
std::vector<KeyHelpLine> homeKeyHelp(int language);

}  // namespace terco
