#pragma once
// Home-screen pieces that are drawn in their places but do not act yet: the
// chaplet-kind button. Its builder adds its objects to `parent`, on top, so
// the home screen's drawing order stays that of its layout.
#include "engine/display/display.hpp"
#include "shell/screenFrame.hpp"

namespace terco {

// The sprite of the chaplet-kind button showing the picture of `tipoTerco`
// (its first picture for a kind outside 1..4), top-left corner at
// (left + 30, top + 15).
engine::SpriteObject* addChapletKindStandIn(engine::Display& display, engine::Group& parent,
                                            const ScreenFrame& frame, int tipoTerco);

}  // namespace terco
