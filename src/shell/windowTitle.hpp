#pragma once
// The app's name in each language, as the window's title: the same name the
// menu entry gives it (Terço, Rosario, Rosary, Rosario), so that the task
// bar and the menu never disagree.
#include <string>

namespace terco {

std::string windowTitleFor(int language);

}  // namespace terco
