#pragma once
// The part of the window a frame has to draw again: the pixels of every
// item that appeared, went, changed or moved in front of another, gathered
// on a grid of tiles and handed out as a few rectangles.
//
// Drawing the whole frame clipped to each rectangle in turn gives the same
// pixels as drawing it all, with one exception that the rectangles account
// for: an item SDL draws as a stretched rectangle copy must lie wholly inside
// the one rectangle it is drawn in (see DrawItem::needsWholeDraw).
#include <SDL.h>

#include <vector>

namespace engine {

class DrawList;
struct DrawItem;

class DirtyRegion {
public:
    // Window pixels. Measured on the rosary swinging: 16 redraws a fifth of
    // the window at 540 x 960 against a quarter with 32, in a few more
    // rectangles; 8 redraws a little less again for as many more.
    static constexpr int tileSize = 16;

    void reset(int windowW, int windowH);
    void add(const SDL_Rect& pixels);
    // The pixels of `pixels` within two pixels of the convex polygon
    // `outline` (window coordinates): a turned shape marks the tiles it
    // crosses rather than every tile of its box.
    void add(const SDL_Rect& pixels, const SDL_Vertex* outline, std::size_t count);
    // The item's pixels: within its outline where it has one.
    void add(const DrawList& list, const DrawItem& item);
    void addWhole() { whole_ = true; }
    bool empty() const { return !whole_ && !any_; }

    // Rectangles that cover the region, for drawing `list` clipped to each
    // in turn; the whole window when that is about as cheap.
    std::vector<SDL_Rect> rectangles(const DrawList& list) const;

private:
    // Columns [c0, c1) of rows [r0, r1), in tiles.
    struct TileRect {
        int c0, r0, c1, r1;
    };
    // A rectangle costs a pass over the items that reach into it, about
    // what drawing a few tiles more costs: clear tiles are taken in where
    // that saves a rectangle.
    static constexpr int bridgedTiles = 1;  // a gap in a row this wide or less
    static constexpr int wastedTiles = 2;   // joining a rectangle to the row below

    void markRow(int row, int c0, int c1);
    std::vector<TileRect> coverTiles() const;

    int windowW_ = 0, windowH_ = 0, columns_ = 0, rows_ = 0;
    std::vector<unsigned char> tiles_;
    std::vector<unsigned char> rowMarked_;  // any tile of the row
    bool whole_ = false, any_ = false;
};

}  // namespace engine
