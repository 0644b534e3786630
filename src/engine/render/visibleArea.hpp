#pragma once
// The part of a picture that shows: the smallest rectangle holding every
// pixel that is not wholly transparent, grown by a margin. A picture drawn
// as that part only puts down the same pixels as the whole one, and costs
// less wherever it is drawn: fewer pixels blended, smaller stretched and
// turned copies, tighter rectangles to draw again when it moves.
#include <SDL.h>

namespace engine {

// Pixels kept around what shows, so that a filter stretching or turning the
// part still reads the clear pixels next to its edge, as it does in the
// whole picture.
inline constexpr int visibleMargin = 2;

// In the surface's pixels; empty (w = 0) when nothing shows. A surface
// without an alpha channel shows all of itself.
SDL_Rect visibleArea(SDL_Surface* surface, int margin = visibleMargin);

}  // namespace engine
