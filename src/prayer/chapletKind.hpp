#pragma once
// Everything that sets the four chaplet kinds apart, one record per kind:
// the prayer scene the home screen opens, the pictures both screens show,
// what the prayer scene leaves out, and the chain's values and the
// crucifix's look it points at. One controller and one chain builder serve
// every kind; nothing about a kind is decided anywhere else.
#include <array>

#include "prayer/chainValues.hpp"
#include "prayer/cruzLook.hpp"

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
    // The rosary alone shows the mysteries: the mystery display, the side
    // picture, the set indicator, and it walks the four sets in full-rosary
    // mode.
    bool withMysteries = false;
    // A step list that numbers a bead the chain does not hold lights nothing
    // and kicks nothing for it.
    bool guardedLighting = true;
    const ChainValues* chain = &chainValues::rosary;
    const cruzLook* crucifix = &cruzLooks::cruzAnima;
};

namespace chapletKinds {
extern const ChapletKind rosary, mercy, crown, liberation;
// The four, in kind order.
extern const std::array<const ChapletKind*, 4> all;
}  // namespace chapletKinds

// The record of chaplet kind 1..4; nullptr for any other number.
const ChapletKind* findChapletKind(int tipoTerco);

}  // namespace terco
