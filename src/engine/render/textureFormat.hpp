#pragma once
// The pixel order textures are made in. SDL's software renderer blends a
// picture onto its window with its fast alpha blitter only when the
// picture's colour bytes lie in the window's own order; a picture in the
// opposite order (PNGs decode as R, G, B, A in memory, the window is
// B, G, R, X) takes a plain C loop per pixel instead. Pictures and texts are
// therefore made in the window's order, exactly the same pixels either way.
// A GPU renderer converts on upload: there SDL chooses as it likes.
#include <SDL.h>

namespace engine {

// What the renderer draws into: its window's surface, else (the headless
// canvas) RGB888.
Uint32 outputFormat(SDL_Renderer* renderer);

// The 32-bit format with alpha whose colour bytes lie as `output`'s do;
// SDL_PIXELFORMAT_UNKNOWN where none does.
Uint32 blendingFormatFor(Uint32 output);

// A texture of `surface` (with its blend mode left as SDL sets it). On the
// software renderer a surface with alpha is made in blendingFormatFor(the
// output); null where SDL cannot make it.
SDL_Texture* textureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface);

}  // namespace engine
