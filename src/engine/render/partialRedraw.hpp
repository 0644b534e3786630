#pragma once
// Drawing only what changed. Each frame is collected into a draw list first
// and compared with the list drawn last (frameChanges.hpp): nothing differs,
// nothing is drawn. Where the renderer's pixels stay put between frames
// (SDL's software renderer), only the changed rectangles are drawn again
// (dirtyRegion.hpp), and they start from a snapshot of the longest run of
// items at the bottom of the frame that has stopped changing (décor,
// backgrounds, the chain at rest), and of the still items above it that
// nothing drawn anew beneath them overlaps (heldItems.hpp), so those are not
// blended again either.
// Both give exactly the pixels a whole new frame would. A GPU renderer's
// frame is gone after presenting, so there any change redraws it all.
#include <SDL.h>

#include <cstddef>
#include <deque>

#include "engine/display/color.hpp"
#include "engine/render/dirtyRegion.hpp"
#include "engine/render/drawList.hpp"
#include "engine/render/heldItems.hpp"
#include "engine/render/listPainter.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class PartialRedraw {
public:
    // What steady modulated pictures' copies may take: a few panels and
    // rings, and never a picture as large as a screen.
    static constexpr std::size_t modulatedCopyBytes = 1u << 20;

    // keepsPixels: what the renderer drew stays in the window until drawn over.
    PartialRedraw(SDL_Renderer* renderer, bool keepsPixels)
        : renderer_(renderer), painter_(renderer), keepsPixels_(keepsPixels) {
        // SDL's software renderer modulates with its slow blitter.
        if (keepsPixels) painter_.keepModulatedCopies(modulatedCopyBytes);
    }
    ~PartialRedraw();
    PartialRedraw(const PartialRedraw&) = delete;
    PartialRedraw& operator=(const PartialRedraw&) = delete;

    struct Report {
        std::size_t rectangles = 0;     // drawn again; 0: nothing changed
        long long pixels = 0;           // in those rectangles
        std::size_t snapshotItems = 0;  // taken from the snapshot instead
    };
    // The one entry point: brings the window from the frame drawn last to
    // `frame`. False when nothing differed and nothing was drawn. `frame`
    // is kept as the frame drawn; it is handed back holding the one before.
    bool draw(DrawList& frame, Color background);
    const Report& report() const { return report_; }
    // The window pixels the last draw that drew anything changed.
    const std::vector<PixelRect>& changedPixels() const { return changed_; }

    // The window's pixels are gone or stale: the next draw draws everything.
    void redrawAll() { redrawAll_ = true; }
    // Another window size or letterbox: the pixels on screen and in the
    // snapshot belong to the old one, bars included.
    void setViewport(const Viewport& viewport);
    bool keepsPixels() const { return keepsPixels_; }
    // Off, for references: every draw draws the whole frame.
    void setEnabled(bool on) { enabled_ = on; }
    // Draws the frame drawn last once more, all of it: a GPU renderer's
    // pixels are gone once presented. False before the first draw.
    bool repaintLast();

private:
    SDL_Rect screenPixels() const;
    // Draws `frame` into `rects` (never empty).
    void paint(const DrawList& frame, const std::vector<SDL_Rect>& rects, Color background, bool fromSnapshot);
    bool updateSnapshot(const DrawList& frame, std::size_t unchangedPrefix, Color background, int outputW, int outputH);
    bool snapshotHolds(const DrawList& frame, Color background) const;
    void dropSnapshot();
    // Brings the snapshot's held items to those `frame` lets it hold.
    // False when the snapshot is gone.
    bool updateHeld(const DrawList& frame, Color background);
    // Draws the snapshot's items of `frame` into its `rects` anew (grown to
    // take whole the items that must be drawn whole); false when it cannot.
    bool repaintSnapshot(const DrawList& frame, std::vector<SDL_Rect>& rects, Color background);
    // Items [from, frame.size()) but the held ones that touch `clip`.
    void paintUnheld(const DrawList& frame, std::size_t from, const SDL_Rect& clip);

    SDL_Renderer* renderer_;
    ListPainter painter_;
    bool keepsPixels_;
    Viewport viewport_;
    DrawList drawn_;  // the frame the window shows
    bool drewAny_ = false;
    DirtyRegion dirty_;
    bool redrawAll_ = true;
    bool enabled_ = true;
    Color drawnBackground_;
    Report report_;
    std::vector<PixelRect> changed_;

    // The bottom items [0, snapshotItems_) of the frame, drawn over the
    // background once, and the items held_ above them.
    SDL_Texture* snapshot_ = nullptr;
    std::size_t snapshotItems_ = 0;
    HeldItems stillness_;
    std::vector<std::size_t> held_, wantedHeld_;  // in drawing order
    std::vector<SDL_Rect> heldBounds_;  // where each held item lies in the snapshot
    std::vector<SDL_Rect> patch_;
    std::vector<std::size_t> repainted_;  // items the painter draws otherwise from this frame on
    DrawList snapshotList_;
    Color snapshotBackground_;
    std::deque<std::size_t> recentPrefixes_;  // unchanged prefixes of the last frames
};

}  // namespace engine
