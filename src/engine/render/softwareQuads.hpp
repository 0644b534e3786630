#pragma once
// The polygons of a frame drawn by SDL's software renderer, and every rule
// that renderer needs kept, in one place.
//
// The rasteriser is exact but slow for textured triangles, and it has
// quirks: two triangles of a fan that form an upright rectangle are drawn
// as one rectangle copy (right for a plain picture, wrong for a turned or
// mirrored one); a triangle large enough overflows its fixed point. So each
// polygon is classified once and drawn the way that is both right and cheap:
//
// - an upright picture at another size than its own: from a copy stretched
//   once (scaledCopies.hpp); otherwise, like any upright rectangle of one
//   colour (a picture half turned, say), as one rectangle copy of the
//   texture, flipped as its texture coordinates run;
// - a turned picture: from a copy turned once, at its whole degree
//   (turnedCopies.hpp); without one, or tinted or faded, turned by our own
//   code into a scratch copy for the frame (exactTurns.hpp);
// - anything else as triangles: nudged off the exact rectangle by
//   `offTheRectangle` where SDL would take them for one, and cut into
//   pieces where they would overflow the rasteriser.
//
// The copies are made and kept here, and go with their texture (forget()).
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/exactTurns.hpp"
#include "engine/render/quadPath.hpp"
#include "engine/render/scaledCopies.hpp"
#include "engine/render/sourcePixels.hpp"
#include "engine/render/turnedCopies.hpp"

namespace engine {

namespace softwareRasteriser {

// Moves a vertex off an exact rectangle; the rasteriser cannot see it.
constexpr float offTheRectangle = 1.0f / 1024;

// SDL places a copy at the whole pixels it truncates its corner and size
// to. Copies are handed over already there, so that a picture moved by less
// than a pixel gives the very same copy (nothing to draw again), and a size
// a float's error short of a whole pixel counts as that pixel.
float wholePixel(float value);

// SDL 2.26's software rasteriser works a textured triangle out in 32-bit
// fixed point: once four times the triangle's doubled area in pixels times
// its largest texel coordinate passes 2^31, it reads outside the picture and
// shows garbage, or crashes. True when a triangle of the fan, of a texture
// of textureW x textureH texels, comes near that.
bool overflows(const SDL_Vertex* fan, std::size_t count, int textureW, int textureH);

// SDL would draw a part of the fan as a stretched rectangle copy, which
// samples from where a clipped rectangle starts: drawn clipped, it gives
// other pixels (see DrawItem::needsWholeDraw).
bool stretchesAsRectangle(SDL_Texture* texture, const SDL_Vertex* fan, std::size_t count);

// SDL draws a triangle from its corners cut down to whole pixels and its
// texture coordinates cut down to whole texels (of a textureW x textureH
// texture; 0 x 0 for none). The fan's vertices are moved to just those, so
// that a fan moved or clipped by less (a turned picture drawn as triangles
// creeping along) compares equal to the frame before. False, and the fan
// left as it was, where a quad of it runs along the window's axes before or
// after: SDL draws those as rectangles, from their exact corners.
bool toDrawnPixels(SDL_Vertex* fan, std::size_t count, int textureW, int textureH);

}  // namespace softwareRasteriser

class SoftwareQuads : public QuadPath {
public:
    // turnedCopyBytes: the memory the turned copies may take together.
    SoftwareQuads(SDL_Renderer* renderer, TextureSerials& serials, std::size_t turnedCopyBytes);

    void add(const Polygon& polygon, QuadFrame& frame) override;
    void forget(SDL_Texture* texture) override;
    void dropUnused(std::uint64_t frame) override;
    TurnedCopies* turnedCopies() override { return &turnedCopies_; }

private:
    enum class Kind {
        upright,    // an upright picture: a stretched copy, else a rectangle copy
        rectangle,  // an upright rectangle of one colour: a rectangle copy
        turned,     // a turned picture: a turned copy
        triangles,  // all the rest, and whatever found no copy
    };
    // The texture's area under an upright rectangle, and where it goes.
    struct Rectangle {
        SDL_Rect area{};
        SDL_FRect place{};
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        SDL_Color color{};
    };
    struct Size {
        int w = 0, h = 0;
    };

    Kind classify(const Polygon& polygon, const QuadFrame& frame, Size size) const;
    static bool rectangleOf(const WindowVertex* corners, Size size, Rectangle& out);
    bool stretchedCopy(const Polygon& polygon, Size size, QuadFrame& frame);
    void rectangleCopy(const Rectangle& rectangle, SerialTexture texture, QuadFrame& frame);
    bool turnedCopy(const Polygon& polygon, QuadFrame& frame);
    bool exactTurn(const Polygon& polygon, const SDL_Vertex (&quad)[4], QuadFrame& frame);
    void triangles(const Polygon& polygon, Size size, QuadFrame& frame);
    void inPieces(SerialTexture texture, Size size, const std::vector<WindowVertex>& polygon, int depth,
                  QuadFrame& frame);
    // fan_ holds the polygon's `count` vertices.
    void addFan(SerialTexture texture, Size size, std::size_t count, bool piece, QuadFrame& frame);

    ScaledCopies scaledCopies_;
    SourcePixels sourcePixels_;  // before the turns that read from it
    TurnedCopies turnedCopies_;
    ExactTurns exactTurns_;
    // Reused every frame, so collecting allocates nothing once warmed up.
    std::vector<WindowVertex> clipped_;
    std::vector<SDL_Vertex> fan_;
};

}  // namespace engine
