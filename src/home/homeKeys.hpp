#pragma once
// The keys of the home screen, by platform. A desktop starts and continues
// as the two buttons do and closes with Escape whatever is open on top; on
// Android the back key quits, as the phone expects. The Escape key arrives
// as "back".
#include <span>
#include <string_view>

#include "ui/keyBindings.hpp"

namespace terco {

enum class HomeKey { start, resume, closeTopmost, quit };

std::span<const KeyBinding<HomeKey>> homeKeyBindings(std::string_view platform);

}  // namespace terco
