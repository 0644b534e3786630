#pragma once
// The four chaplet kinds as every screen knows them: the number stored as
// TIPO_TERCO, the prayer scene that prays it, the pictures that show it and
// whether it has mysteries. What only the prayer scene does differently (its
// chain, its crucifix) is added by the kind's ChapletScene
// (prayer/chapletScene.hpp), which is this record and more; the home screen
// needs no more than this one.
#include <array>

namespace terco {

struct ChapletKind {
    // 1 rosary of Our Lady, 2 Divine Mercy, 3 Little Crown of Our Lady,
    // 4 rosary of Liberation; also the kind its scene builds the step list of.
    int tipoTerco = 1;
    const char* sceneName = "";
    // The prayer scene's backdrop, and the home screen's kind background.
    const char* background = "";
    // The home screen's picture of the chaplet.
    const char* chapletPicture = "";
    // The rosary alone has mysteries: on the home screen the mystery chooser
    // and the full-rosary post-it; in its scene the mystery display, the side
    // picture, the set indicator, and the walk through the four sets in
    // full-rosary mode.
    bool withMysteries = false;
};

namespace chapletKinds {

inline constexpr ChapletKind rosary{
    .tipoTerco = 1,
    .sceneName = "mainTerco",
    .background = "assets/background_nsa.png",
    .chapletPicture = "assets/terco.png",
    .withMysteries = true,
};

inline constexpr ChapletKind mercy{
    .tipoTerco = 2,
    .sceneName = "mainTercoMsr",
    .background = "assets/background_msr.png",
    .chapletPicture = "assets/terco_msr.png",
};

inline constexpr ChapletKind crown{
    .tipoTerco = 3,
    .sceneName = "mainTercoCns",
    .background = "assets/background_cns.png",
    .chapletPicture = "assets/terco_cns.png",
};

inline constexpr ChapletKind liberation{
    .tipoTerco = 4,
    .sceneName = "mainTercoLib",
    .background = "assets/background_lib.png",
    .chapletPicture = "assets/terco_lib.png",
};

// The four, in kind order.
inline constexpr std::array<const ChapletKind*, 4> all{&rosary, &mercy, &crown, &liberation};

}  // namespace chapletKinds

// The record of chaplet kind 1..4; nullptr for any other number.
const ChapletKind* findChapletKind(int tipoTerco);

}  // namespace terco
