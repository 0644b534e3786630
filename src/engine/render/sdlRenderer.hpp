#pragma once
// Draws the display tree through an SDL_Renderer. Every object becomes
// triangles in window pixels (SDL_RenderGeometry), so rotation and scale
// compose down the tree; mask windows clip those triangles before they reach
// SDL, which keeps clipping right under rotation. The letterbox is our own
// transform: content x/y map to pixels through the Viewport, and everything
// outside the 1080 x 1920 area stays drawable. On SDL's software renderer,
// upright and mirrored pictures drawn at another size than their own come
// from copies stretched once (see scaledCopies.hpp), turned ones from copies
// turned once (turnedCopies.hpp).
//
// Drawing only what changed: each draw first collects the frame into a
// draw list and compares it with the list drawn last (frameChanges.hpp).
// Nothing differs: nothing is drawn. On the software renderer, whose pixels
// stay put between frames, only the changed rectangles are drawn again
// (dirtyRegion.hpp), and they start from a snapshot of the longest run of
// items at the bottom of the frame that has stopped changing (décor,
// backgrounds, the chain at rest), so those are not blended again either.
// Both give exactly the pixels a whole new frame would. A GPU renderer's
// frame is gone after presenting, so there any change redraws it all.
//
// The SDL_Renderer is borrowed (the window owns it) and must outlive this
// object; textures made here are freed here. draw() does not present.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <deque>
#include <vector>

#include <SDL.h>

#include "engine/display/transform.hpp"
#include "engine/render/dirtyRegion.hpp"
#include "engine/render/drawList.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/scaledCopies.hpp"
#include "engine/render/textureSerials.hpp"
#include "engine/render/turnedCopies.hpp"

namespace engine {

class Assets;
class Log;
class DisplayObject;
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
    void redrawAll() override { redrawAll_ = true; }
    bool wantsAnotherFrame() const override { return wantsAnotherFrame_; }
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
    };
    const DrawReport& lastDraw() const { return report_; }
    // References for tests and for the eye. Off: every draw draws the whole
    // frame; turned pictures are drawn as triangles at their exact angle.
    void setPartialRedraw(bool on) { partial_ = on; }
    void setTurnedCopies(bool on) { turnedCopies_.setEnabled(on); }

    // A vertex in window pixels, with texture coordinates (0..1) and colour
    // (0..255), kept in doubles while clipping interpolates it.
    struct Vertex {
        double x, y, u, v;
        double r, g, b, a;
    };

private:
    struct Texture {
        SerialTexture texture;  // none: the file is missing or unreadable
        int width = 0, height = 0;
        // File pixels per base-picture pixel: source rects are in the base
        // picture's pixels, the file may be a larger or smaller variant.
        double sourceScaleX = 1, sourceScaleY = 1;
        std::uint64_t lastUsed = 0;
    };
    struct LineTexture {
        SerialTexture texture;
        int width = 0, height = 0;
    };
    struct RenderedText {
        std::weak_ptr<void> life;  // tells a reused address from the object
        unsigned revision = 0;
        int pixelSize = 0;
        int lastWantedPixelSize = 0;
        std::vector<LineTexture> lines;
        std::uint64_t lastUsed = 0;
    };
    // A mask window: the rectangle in its group's space, and the way there
    // from window pixels.
    struct ClipWindow {
        Affine pixelsToGroup;
        Rect window;
    };

    // The screen's place in the window, bars excluded.
    SDL_Rect screenPixels() const;
    void collect(const Group& root);
    // Draws the collected frame into `rects` (all of it when empty).
    void paint(const std::vector<SDL_Rect>& rects, Color background, bool fromSnapshot);
    void paintItems(std::size_t from, std::size_t to, const SDL_Rect* clip);
    void emit(const DrawItem& item);
    bool updateSnapshot(std::size_t unchangedPrefix, Color background, int outputW, int outputH);
    bool snapshotHolds(Color background) const;
    // What lies under every item in `area`: the background on the screen,
    // black on the letterbox bars.
    void paintBackground(const SDL_Rect& area, Color background);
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
    // A convex polygon in window pixels: culled, clipped by the mask windows
    // in force, and added to the current batch.
    void convexPolygon(SerialTexture texture, const Vertex* points, std::size_t count);
    void addFan(SerialTexture texture, std::size_t count, bool piece);
    bool tooLargeForRasteriser(SDL_Texture* texture, const Vertex* points, std::size_t count) const;
    void addInPieces(SerialTexture texture, const std::vector<Vertex>& polygon, int depth);
    // An upright picture at another size than its own, from a stretched copy
    // (software renderer only); false: draw it as geometry instead.
    bool stretchedCopy(SerialTexture texture, const Vertex (&corners)[4]);
    // A textured upright rectangle of four corners drawn as one copy
    // (software renderer only); false: it is not one.
    bool copyUpright(SerialTexture texture, const Vertex* corners);
    // A turned picture from a turned copy (software renderer only).
    bool turnedCopy(SerialTexture texture, const Vertex (&corners)[4]);
    bool outsideWindow(const SDL_FRect& place) const;
    bool insideWindows(const Vertex* points, std::size_t count) const;
    void destroyTexture(SerialTexture texture);
    bool clipToWindows(const Vertex* points, std::size_t count);
    void useTexture(SDL_Texture* texture);
    void flush();
    Uint32 outputFormat() const;

    Texture& texture(const std::string& path);
    RenderedText* renderedText(const TextObject& text, int pixelSize);
    void renderLines(RenderedText& entry, const TextObject& text, int pixelSize);
    void dropUnused();

    SDL_Renderer* renderer_;
    Viewport viewport_;
    Assets& assets_;
    TtfTextLayout& text_;
    Log* log_;
    bool software_ = false;
    Affine contentToPixels_;

    std::map<std::string, Texture> textures_;
    std::map<const TextObject*, RenderedText> texts_;
    std::vector<ClipWindow> clips_;
    TextureSerials serials_;
    ScaledCopies scaledCopies_;
    TurnedCopies turnedCopies_;
    std::uint64_t frame_ = 0;

    DrawList list_;   // the frame being drawn
    DrawList drawn_;  // the frame the window shows
    DirtyRegion dirty_;
    bool redrawAll_ = true;
    bool partial_ = true;
    bool wantsAnotherFrame_ = false;
    std::size_t turnedInFrame_ = 0;
    Color drawnBackground_;
    DrawReport report_;

    // The bottom items [0, snapshotItems_) of the frame, drawn over the
    // background once (software renderer only).
    SDL_Texture* snapshot_ = nullptr;
    std::size_t snapshotItems_ = 0;
    DrawList snapshotList_;
    Color snapshotBackground_;
    std::deque<std::size_t> recentPrefixes_;  // unchanged prefixes of the last frames

    // Reused every frame, so drawing allocates nothing once warmed up.
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    std::vector<Vertex> polygon_, clipIn_, clipOut_;
    std::vector<SDL_Vertex> fan_;
    std::vector<Point> outlineA_, outlineB_;
};

}  // namespace engine
