/*
 * Defines the constant records of the chaplet kinds and finds one by its number. Each record holds
 * only the addresses of its chain values and crucifix look, so building it reads nothing from them
 * and does not depend on their being initialised first.
 */
#include "prayer/chapletKind.hpp"

namespace terco {

namespace chapletKinds {

const ChapletKind rosary{
    .tipoTerco = 1,
    .sceneName = "mainTerco",
    .background = "assets/background_nsa.png",
    .chapletPicture = "assets/terco.png",
    .withMysteries = true,
    .guardedLighting = false,
    .chain = &chainValues::rosary,
    .crucifix = &cruzLooks::cruzAnima,
};

// Fields not named here take the header's defaults: no mysteries, and guarded lighting on. The two
// records below rely on the same defaults.
const ChapletKind mercy{
    .tipoTerco = 2,
    .sceneName = "mainTercoMsr",
    .background = "assets/background_msr.png",
    .chapletPicture = "assets/terco_msr.png",
    .chain = &chainValues::mercy,
    .crucifix = &cruzLooks::cruzMsrAnima,
};

const ChapletKind crown{
    .tipoTerco = 3,
    .sceneName = "mainTercoCns",
    .background = "assets/background_cns.png",
    .chapletPicture = "assets/terco_cns.png",
    .chain = &chainValues::crown,
    .crucifix = &cruzLooks::cruzCnsAnima,
};

const ChapletKind liberation{
    .tipoTerco = 4,
    .sceneName = "mainTercoLib",
    .background = "assets/background_lib.png",
    .chapletPicture = "assets/terco_lib.png",
    .chain = &chainValues::liberation,
    .crucifix = &cruzLooks::cruzLibAnima,
};

const std::array<const ChapletKind*, 4> all{&rosary, &mercy, &crown, &liberation};

}  // namespace chapletKinds

// Returns a pointer to a static record, which the caller must not delete.
const ChapletKind* findChapletKind(int tipoTerco) {
    for (const ChapletKind* kind : chapletKinds::all)
        if (kind->tipoTerco == tipoTerco) return kind;
    return nullptr;
}

}  // namespace terco
