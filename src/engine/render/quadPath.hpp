#pragma once
// The way the renderer's polygons reach the frame's draw list. Every
// picture, text line and shape of the tree comes here as one convex polygon
// in window pixels, and the path decides what the frame draws for it:
// triangle fans, or copies of the texture (see softwareQuads.hpp).
//
// Two paths: a GPU renderer draws triangles as they come (TriangleQuads);
// SDL's software renderer has rules of its own (SoftwareQuads). The
// renderer picks one, once, by the SDL renderer it draws with.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/render/clipWindows.hpp"
#include "engine/render/drawList.hpp"
#include "engine/render/textureSerials.hpp"
#include "engine/render/turnedCopies.hpp"
#include "engine/render/windowVertex.hpp"

namespace engine {

// One convex polygon on its way to the frame.
struct Polygon {
    enum class Form : std::uint8_t {
        shape,    // any polygon, textured or not
        upright,  // a picture's quad, kept upright (maybe mirrored) by its transform
        turned,   // a picture's quad under a turning transform
    };
    SerialTexture texture;  // none: filled with the vertex colours
    const WindowVertex* points = nullptr;
    std::size_t count = 0;
    // Pictures: four corners, top-left, top-right, bottom-right and
    // bottom-left of the picture, of positive size in the picture and on it.
    Form form = Form::shape;
};

// The frame being collected, as a path sees it.
struct QuadFrame {
    DrawList& list;
    const ClipWindows& clips;
    int windowW = 0, windowH = 0;
    std::uint64_t number = 0;
    // Set by the path: the picture is not final yet, one more draw is wanted.
    bool wantsAnotherFrame = false;
    std::size_t turnedCopies = 0;  // turned pictures drawn from copies
    std::size_t exactTurns = 0;    // turned pictures turned for the frame
};

class QuadPath {
public:
    virtual ~QuadPath() = default;
    // The one entry point: `polygon` joins the frame.
    virtual void add(const Polygon& polygon, QuadFrame& frame) = 0;
    // Copies the path made of a texture go with it: call before destroying it.
    virtual void forget(SDL_Texture*) {}
    // Gives back what the frames since `frame` have not used for a while.
    virtual void dropUnused(std::uint64_t) {}
    // The turned copies the path keeps, if it keeps any.
    virtual TurnedCopies* turnedCopies() { return nullptr; }
};

// Clipped to the mask windows and drawn as triangles, whatever they show.
class TriangleQuads : public QuadPath {
public:
    void add(const Polygon& polygon, QuadFrame& frame) override;

private:
    std::vector<WindowVertex> clipped_;
    std::vector<SDL_Vertex> fan_;
};

// The path for the SDL renderer `renderer` draws with; `turnedCopyBytes`:
// the memory a software renderer's turned copies may take.
std::unique_ptr<QuadPath> quadPathFor(SDL_Renderer* renderer, TextureSerials& serials, std::size_t turnedCopyBytes);

// SDL's software renderer: it draws on the CPU, into pixels that stay put
// between frames.
bool isSoftwareRenderer(SDL_Renderer* renderer);

// The polygon lies wholly outside the window: nothing of it can show.
bool outsideWindow(const WindowVertex* points, std::size_t count, int windowW, int windowH);

}  // namespace engine
