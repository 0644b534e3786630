/*
 * Maps chaplet kinds, languages and mystery numbers to asset paths, text keys and scene names,
 * holding no state and reading no files.
 */
#include "home/homeNames.hpp"

namespace terco {

// Unknown kinds share kind 2's picture here, whereas the other switches give them kind 1's result.
std::string kindBackgroundPath(int tipoTerco) {
    switch (tipoTerco) {
        case 1: return "assets/background_nsa.png";
        case 3: return "assets/background_cns.png";
        case 4: return "assets/background_lib.png";
        default: return "assets/background_msr.png";
    }
}

std::string chapletPicturePath(int tipoTerco) {
    switch (tipoTerco) {
        case 2: return "assets/terco_msr.png";
        case 3: return "assets/terco_cns.png";
        case 4: return "assets/terco_lib.png";
        default: return "assets/terco.png";
    }
}

std::string titleImagePath(int language) {
    // Language 4 becomes 2, 1 to 3 stay as they are, and anything else, such as 0 or 7, becomes 1.
    const int picture = language == 4 ? 2 : (language >= 1 && language <= 3 ? language : 1);
    return "assets/title" + std::to_string(picture) + ".png";
}

std::string mysteryCaptionKey(int misterio) {
    std::string key = "m";
    key += std::to_string(misterio);
    return key;
}

std::string prayerSceneFor(int tipoTerco) {
    switch (tipoTerco) {
        case 2: return "mainTercoMsr";
        case 3: return "mainTercoCns";
        case 4: return "mainTercoLib";
        default: return "mainTerco";
    }
}

std::string openablePrayerScene(int tipoTerco, const std::function<bool(const std::string&)>& exists) {
    std::string scene = prayerSceneFor(tipoTerco);
    // An empty std::function throws when called, so `exists` itself is tested first. The rosary's
    // scene is returned unchecked.
    return exists && exists(scene) ? scene : prayerSceneFor(1);
}

}  // namespace terco
