#pragma once
// Draws the display tree through an SDL_Renderer. Every object becomes
// convex polygons in window pixels, so rotation and scale compose down the
// tree; mask windows clip them before they reach SDL, which keeps clipping
// right under rotation. The letterbox is our own transform: content x/y map
// to pixels through the Viewport, and everything outside the 1080 x 1920
// area stays drawable.
//
// Three parts do the rest, each behind one entry point:
// - the quad path (quadPath.hpp) turns each polygon into draw-list items:
//   triangles on a GPU renderer, and on SDL's software renderer whatever
//   its rules call for (softwareQuads.hpp);
// - the partial redraw (partialRedraw.hpp) draws of the collected frame
//   only what changed since the frame drawn last;
// - the picture and text caches (pictureCache.hpp, textCache.hpp) hold
//   the textures the tree draws.
//
// The SDL_Renderer is borrowed (the window owns it) and must outlive this
// object; textures made here are freed here. draw() does not present.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/display/transform.hpp"
#include "engine/render/clipWindows.hpp"
#include "engine/render/drawList.hpp"
#include "engine/render/partialRedraw.hpp"
#include "engine/render/pictureCache.hpp"
#include "engine/render/quadPath.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/textCache.hpp"
#include "engine/render/textureSerials.hpp"

namespace engine {

class Assets;
class Log;
class DisplayObject;
class Group;
class ImageObject;
class SpriteObject;
class RectShape;
class CircleShape;
class TextObject;
class TtfTextLayout;

class SdlRenderer : public Renderer {
public:
    // log: where unreadable picture files are reported (once each); optional.
    SdlRenderer(SDL_Renderer* renderer, Viewport viewport, Assets& assets, TtfTextLayout& text,
                Log* log = nullptr);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    bool draw(const Group& root, Color background) override;
    void redrawAll() override { partial_.redrawAll(); }
    bool wantsAnotherFrame() const override { return wantsAnotherFrame_; }
    const std::vector<PixelRect>& changedPixels() const override { return partial_.changedPixels(); }
    // The software renderer keeps the presented frame; a GPU renderer's frame
    // is gone after presenting, so there the last frame is drawn once more.
    bool screenshot(const std::string& path) override;
    const Viewport& viewport() const override { return viewport_; }
    void setViewport(const Viewport& viewport) override;

    // What the last draw did, for benchmarks and tests.
    struct DrawReport {
        std::size_t items = 0;        // in the frame
        std::size_t rectangles = 0;   // drawn again; 0: nothing changed
        long long pixels = 0;         // in those rectangles
        std::size_t snapshotItems = 0;  // taken from the snapshot instead
        std::size_t turnedCopies = 0;   // turned pictures drawn from copies
        std::size_t exactTurns = 0;     // turned pictures turned for the frame (exactTurns.hpp)
    };
    const DrawReport& lastDraw() const { return report_; }
    // References for tests and for the eye. Off: every draw draws the whole
    // frame; turned pictures are drawn as SDL's triangles at their exact
    // angle.
    void setPartialRedraw(bool on) { partial_.setEnabled(on); }
    void setTurnedCopies(bool on) {
        if (TurnedCopies* copies = quads_->turnedCopies()) copies->setEnabled(on);
    }
    // The memory the pictures' textures take, and whether one is held, for
    // tests and benchmarks.
    std::size_t pictureBytes() const { return pictures_.textureBytes(); }
    bool holdsPicture(const std::string& path) const { return pictures_.holds(path); }
    // The software renderer's turned copies (none on a GPU renderer), for
    // benchmarks.
    TurnedCopies* turnedCopies() { return quads_->turnedCopies(); }

private:
    void drawObject(const DisplayObject& object, const Affine& parentToPixels, double parentAlpha);
    void drawChildren(const Group& group, const Affine& toPixels, double alpha);
    void drawImage(const ImageObject& image, const Affine& toPixels, double alpha);
    void drawSprite(const SpriteObject& sprite, const Affine& toPixels, double alpha);
    void drawRect(const RectShape& rect, const Affine& toPixels, double alpha);
    void drawCircle(const CircleShape& circle, const Affine& toPixels, double alpha);
    void drawText(const TextObject& text, const Affine& toPixels, double alpha);

    // Geometry, in the object's own units mapped through toPixels.
    void texturedQuad(SerialTexture texture, const Affine& toPixels, Rect box, Rect uv, SDL_Color color);
    void outlineFill(const std::vector<Point>& outline, const Affine& toPixels, SDL_Color color);
    void outlineRing(const std::vector<Point>& inner, const std::vector<Point>& outer, const Affine& toPixels,
                     SDL_Color color);
    void addPolygon(SerialTexture texture, const WindowVertex* points, std::size_t count,
                    Polygon::Form form = Polygon::Form::shape);

    SDL_Renderer* renderer_;
    Viewport viewport_;
    Log* log_;
    Affine contentToPixels_;
    std::uint64_t frame_ = 0;

    TextureSerials serials_;
    // Before the caches: their textures' copies go with the textures.
    std::unique_ptr<QuadPath> quads_;
    PictureCache pictures_;
    TextCache texts_;
    PartialRedraw partial_;

    DrawList list_;  // the frame being collected
    ClipWindows clips_;
    QuadFrame* collecting_ = nullptr;  // while collect() walks the tree
    bool wantsAnotherFrame_ = false;
    DrawReport report_;

    // Reused every frame, so collecting allocates nothing once warmed up.
    std::vector<WindowVertex> polygon_;
    std::vector<Point> outlineA_, outlineB_;
};

}  // namespace engine
