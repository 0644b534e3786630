#pragma once
// The keys of the home screen, by platform. On a desktop Return does the
// screen's main action (Continue when it is offered, else Start), N starts
// anew as the Start button does, C continues, and Escape closes whatever is
// open on top. On Android the back key closes what is open on top too, and
// quits only from the bare home screen. Escape and the phone's back key
// both arrive as "back".
#include <span>
#include <string_view>

#include "ui/keyBindings.hpp"

namespace terco {

enum class HomeKey { mainAction, start, resume, closeTopmost, closeTopmostOrQuit };

std::span<const KeyBinding<HomeKey>> homeKeyBindings(std::string_view platform);

}  // namespace terco
