#pragma once
// The languages whose prayers have recordings. The asset pipeline speaks
// every prayer in each of the four, so all of them are narrated; a language
// added without recordings would silence the narrator (the user's wish kept)
// and hide its switch in the settings scroll.

namespace terco {

inline bool hasNarration(int idioma) { return idioma >= 1 && idioma <= 4; }

}  // namespace terco
