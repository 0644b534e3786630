#pragma once
// What sets the four prayer scenes apart. One controller serves them all; a
// scene is the controller given one row of this table. The chain's own
// per-kind values (joints, rows, colours, toys) live with the chain builder
// and the crucifix flash values with the crucifix animation; both are picked
// by `tipoTerco`.
#include <string>

namespace terco {

class SettingsRecord;

struct ChapletKind {
    int tipoTerco = 1;        // 1 rosary, 2 Divine Mercy, 3 Little Crown, 4 Liberation
    std::string sceneName;    // what the home scene asks for
    std::string background;   // the scene's backdrop picture
    // The chaplet kind the step list is built for: a fixed kind, or the
    // TIPO_TERCO of the settings record when `kindFromSettings` is set.
    int stepListKind = 1;
    bool kindFromSettings = false;
    // The rosary alone shows the mysteries: the mystery display, the side
    // picture, the set indicator, and it walks the four sets in full-rosary
    // mode.
    bool withMysteries = true;
    // Step lists that number more beads than the chain holds light only the
    // beads that exist.
    bool guardedLighting = false;

    int stepListKindFor(const SettingsRecord& settings) const;
};

const ChapletKind& rosaryKind();
const ChapletKind& mercyKind();
const ChapletKind& crownKind();
const ChapletKind& liberationKind();
// The row of a chaplet kind 1..4; any other number gives the rosary's.
const ChapletKind& chapletKindOf(int tipoTerco);

}  // namespace terco
