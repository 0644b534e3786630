#pragma once
// What the home screen's Continue says under it: the chaplet (for the
// rosary, the set of mysteries it will pray) and, on a second line, where in
// it the prayer goes on ("Mistérios Gozosos" / "3º mistério · 7/10",
// "Misericórdia" / "2ª dezena · 4/10"), in the user's language, worked out
// from the saved place as the prayer scene will open it.
#include <string>

namespace terco {

struct AppState;

// Empty when nothing of the chaplet kind chosen is under way.
std::string continueCaption(AppState& state);

}  // namespace terco
