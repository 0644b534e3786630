#pragma once
// Everything that sets the four chaplet kinds apart in their prayer scene,
// one record per kind: the kind as every screen knows it (ChapletKind: its
// number, scene, pictures and mysteries), and what only the prayer scene
// needs besides: the chain's values and the crucifix's look it points at and
// how it lights beads. One controller and one chain builder serve every kind;
// nothing about a kind is decided anywhere else.
#include <array>

#include "prayer/chainValues.hpp"
#include "prayer/cruzLook.hpp"
#include "ui/chapletKind.hpp"

namespace terco {

struct ChapletScene : ChapletKind {
    // A step list that numbers a bead the chain does not hold lights nothing
    // and kicks nothing for it.
    bool guardedLighting = true;
    const ChainValues* chain = &chainValues::rosary;
    const cruzLook* crucifix = &cruzLooks::cruzAnima;
};

namespace chapletScenes {
// Each is its kind's ChapletKind followed by guardedLighting, chain, crucifix.
inline constexpr ChapletScene rosary{chapletKinds::rosary, false, &chainValues::rosary, &cruzLooks::cruzAnima};
inline constexpr ChapletScene mercy{chapletKinds::mercy, true, &chainValues::mercy, &cruzLooks::cruzMsrAnima};
inline constexpr ChapletScene crown{chapletKinds::crown, true, &chainValues::crown, &cruzLooks::cruzCnsAnima};
inline constexpr ChapletScene liberation{chapletKinds::liberation, true, &chainValues::liberation,
                                         &cruzLooks::cruzLibAnima};
// The four, in kind order.
inline constexpr std::array<const ChapletScene*, 4> all{&rosary, &mercy, &crown, &liberation};
}  // namespace chapletScenes

// The scene record of chaplet kind 1..4; nullptr for any other number.
const ChapletScene* findChapletScene(int tipoTerco);

}  // namespace terco
