/*
 * Maps kind and language numbers to records, pictures and text keys, with a fallback for numbers
 * out of range.
 */
#include "home/homeNames.hpp"

namespace terco {

const ChapletKind& homeChapletKind(int tipoTerco) {
    const ChapletKind* kind = findChapletKind(tipoTerco);
    return kind ? *kind : chapletKinds::rosary;
}

std::string kindBackgroundPath(int tipoTerco) {
    const ChapletKind* kind = findChapletKind(tipoTerco);
    return kind ? kind->background : chapletKinds::mercy.background;
}

std::string titleImagePath(int language) {
    // Language 4 takes picture 2, 1 to 3 their own, and others, such as 0, picture 1.
    const int picture = language == 4 ? 2 : (language >= 1 && language <= 3 ? language : 1);
    return "assets/title" + std::to_string(picture) + ".png";
}

std::string mysteryCaptionKey(int misterio) {
    std::string key = "m";
    key += std::to_string(misterio);
    return key;
}

}  // namespace terco
