#pragma once
// Which picture or scene the home screen uses for a chaplet kind (1 rosary of
// Our Lady, 2 Divine Mercy, 3 Little Crown, 4 rosary of Liberation) or a
// language (1 Portuguese, 2 Spanish, 3 English, 4 Italian). Any other value
// gets a picture that exists, never a made-up file name.
#include <string>

#include "ui/chapletKind.hpp"

namespace terco {

// The kind the home screen shows and opens for TIPO_TERCO: its own record,
// the rosary's for a number outside 1..4.
const ChapletKind& homeChapletKind(int tipoTerco);
// The kind's background; a number outside 1..4 shows the Divine Mercy's,
// though it prays the rosary.
std::string kindBackgroundPath(int tipoTerco);
// Italian shares the Spanish title picture.
std::string titleImagePath(int language);
// The text key naming a mystery set on the mystery chooser: "m1" .. "m4".
std::string mysteryCaptionKey(int misterio);

}  // namespace terco
