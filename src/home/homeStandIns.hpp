#pragma once
// Home-screen pieces that are drawn in their places but do not act yet: the
// liturgy panel and the chaplet-kind button. Each builder adds its objects to
// `parent`, on top, so the home screen's drawing order stays that of its
// layout.
#include "engine/display/display.hpp"
#include "shell/screenFrame.hpp"

namespace terco {

// The liturgy panel as it looks before anything is loaded: base, title,
// start button, plain candle and the empty row of readings. Placed with its
// base's centre at (460, bottom - half the panel's height - 140).
engine::Group* addLiturgyPanelStandIn(engine::Display& display, engine::Group& parent, const ScreenFrame& frame);

// The sprite of the chaplet-kind button showing the picture of `tipoTerco`
// (its first picture for a kind outside 1..4), top-left corner at
// (left + 30, top + 15).
engine::SpriteObject* addChapletKindStandIn(engine::Display& display, engine::Group& parent,
                                            const ScreenFrame& frame, int tipoTerco);

}  // namespace terco
