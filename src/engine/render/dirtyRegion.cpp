#include "engine/render/dirtyRegion.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/drawList.hpp"

namespace engine {

namespace {

// Past this share of the window, one pass over all of it costs less than
// several passes over pieces of it.
constexpr double wholeWindowShare = 0.85;

bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

// How far the pixels an outlined item puts down may lie outside its
// outline: SDL cuts a triangle's corners down to whole (or half) pixels and fills
// the pixels whose centres fall inside; one more for rounding.
constexpr float outlineMargin = 2;

// The least and greatest x of the convex polygon between heights y0 and y1;
// false when it does not reach between them.
bool spanBetween(const SDL_Vertex* outline, std::size_t count, float y0, float y1, float& left, float& right) {
    left = 1e30f;
    right = -1e30f;
    const auto take = [&](float x) {
        left = std::min(left, x);
        right = std::max(right, x);
    };
    for (std::size_t i = 0; i < count; ++i) {
        const SDL_FPoint a = outline[i].position, b = outline[(i + 1) % count].position;
        if (a.y >= y0 && a.y <= y1) take(a.x);
        // Where the edge crosses either height.
        for (const float y : {y0, y1})
            if ((a.y < y) != (b.y < y)) take(a.x + (b.x - a.x) * ((y - a.y) / (b.y - a.y)));
    }
    return left <= right;
}

// Each item that must be drawn whole ends up inside exactly one rectangle:
// the rectangles it reaches into are merged with it, until none is left
// straddling two.
void takeInWholeItems(std::vector<SDL_Rect>& rects, const DrawList& list) {
    bool changed = true;
    while (changed) {
        changed = false;
        for (const DrawItem& item : list.items()) {
            if (!item.needsWholeDraw || item.bounds.w <= 0 || item.bounds.h <= 0) continue;
            std::size_t reached = 0, first = 0;
            for (std::size_t i = 0; i < rects.size(); ++i)
                if (overlaps(rects[i], item.bounds)) {
                    if (reached++ == 0) first = i;
                }
            if (reached == 0 || (reached == 1 && holds(rects[first], item.bounds))) continue;
            SDL_Rect merged = item.bounds;
            std::vector<SDL_Rect> kept;
            for (const SDL_Rect& rect : rects) {
                if (overlaps(rect, item.bounds))
                    merged = unite(merged, rect);
                else
                    kept.push_back(rect);
            }
            kept.push_back(merged);
            rects.swap(kept);
            changed = true;
        }
    }
}

}  // namespace

void DirtyRegion::reset(int windowW, int windowH) {
    windowW_ = std::max(windowW, 0);
    windowH_ = std::max(windowH, 0);
    columns_ = (windowW_ + tileSize - 1) / tileSize;
    rows_ = (windowH_ + tileSize - 1) / tileSize;
    tiles_.assign(static_cast<std::size_t>(columns_) * rows_, 0);
    rowMarked_.assign(static_cast<std::size_t>(rows_), 0);
    whole_ = false;
    any_ = false;
}

void DirtyRegion::add(const SDL_Rect& pixels) {
    if (whole_ || pixels.w <= 0 || pixels.h <= 0) return;
    const int c0 = std::clamp(pixels.x / tileSize, 0, columns_ - 1);
    const int r0 = std::clamp(pixels.y / tileSize, 0, rows_ - 1);
    const int c1 = std::clamp((pixels.x + pixels.w - 1) / tileSize, 0, columns_ - 1);
    const int r1 = std::clamp((pixels.y + pixels.h - 1) / tileSize, 0, rows_ - 1);
    for (int r = r0; r <= r1; ++r) markRow(r, c0, c1);
}

void DirtyRegion::add(const SDL_Rect& pixels, const SDL_Vertex* outline, std::size_t count) {
    if (whole_ || pixels.w <= 0 || pixels.h <= 0) return;
    if (count < 3) return add(pixels);
    for (std::size_t i = 0; i < count; ++i)
        if (!std::isfinite(outline[i].position.x) || !std::isfinite(outline[i].position.y)) return add(pixels);
    const int r0 = std::clamp(pixels.y / tileSize, 0, rows_ - 1);
    const int r1 = std::clamp((pixels.y + pixels.h - 1) / tileSize, 0, rows_ - 1);
    // Within one row or one column of tiles the outline reaches as far as the box.
    if (r0 == r1 || pixels.x / tileSize == (pixels.x + pixels.w - 1) / tileSize) return add(pixels);
    for (int r = r0; r <= r1; ++r) {
        // Pixel rows of the tile row that the item may touch.
        const int top = std::max(r * tileSize, pixels.y), bottom = std::min((r + 1) * tileSize, pixels.y + pixels.h);
        float left = 0, right = 0;
        if (!spanBetween(outline, count, top - outlineMargin, bottom + outlineMargin, left, right)) continue;
        const int x0 = std::max(pixels.x, static_cast<int>(std::floor(left - outlineMargin)));
        const int x1 = std::min(pixels.x + pixels.w - 1, static_cast<int>(std::ceil(right + outlineMargin)));
        if (x1 < x0) continue;
        markRow(r, std::clamp(x0 / tileSize, 0, columns_ - 1), std::clamp(x1 / tileSize, 0, columns_ - 1));
    }
}

void DirtyRegion::add(const DrawList& list, const DrawItem& item) {
    const SDL_Vertex* outline = nullptr;
    std::size_t count = 0;
    if (list.outline(item, outline, count))
        add(item.bounds, outline, count);
    else
        add(item.bounds);
}

// Runs of marked tiles along each row (across gaps too narrow to be worth
// a rectangle of their own), each run then joining the rectangle above it
// where that takes in few clear tiles and meets no other rectangle: every
// marked tile lies in exactly one rectangle.
std::vector<DirtyRegion::TileRect> DirtyRegion::coverTiles() const {
    std::vector<TileRect> done, open, next;
    std::vector<TileRect> runs;
    std::vector<unsigned char> extended;
    const auto meets = [](const TileRect& a, const TileRect& b) {
        return a.c0 < b.c1 && b.c0 < a.c1 && a.r0 < b.r1 && b.r0 < a.r1;
    };
    for (int r = 0; r < rows_; ++r) {
        if (!rowMarked_[static_cast<std::size_t>(r)] && open.empty()) continue;
        const unsigned char* row = &tiles_[static_cast<std::size_t>(r) * columns_];
        runs.clear();
        for (int c = 0; c < columns_;) {
            if (!row[c]) {
                const void* next = std::memchr(row + c, 1, static_cast<std::size_t>(columns_ - c));
                if (!next) break;
                c = static_cast<int>(static_cast<const unsigned char*>(next) - row);
            }
            int end = c + 1;
            for (;;) {
                while (end < columns_ && row[end]) ++end;
                int gap = end;
                while (gap < columns_ && !row[gap] && gap - end < bridgedTiles) ++gap;
                if (gap < columns_ && row[gap] && gap > end) {
                    end = gap;
                    continue;
                }
                break;
            }
            runs.push_back(TileRect{c, r, end, r + 1});
            c = end;
        }
        next.clear();
        extended.assign(open.size(), 0);
        for (std::size_t k = 0; k < runs.size(); ++k) {
            const TileRect& run = runs[k];
            std::size_t best = open.size();
            int bestWaste = wastedTiles + 1;
            for (std::size_t i = 0; i < open.size(); ++i) {
                const TileRect& above = open[i];
                if (extended[i] || above.c1 <= run.c0 || run.c1 <= above.c0) continue;
                const TileRect joined{std::min(above.c0, run.c0), above.r0, std::max(above.c1, run.c1), r + 1};
                const int waste = (joined.c1 - joined.c0) * (joined.r1 - joined.r0) -
                                  (above.c1 - above.c0) * (above.r1 - above.r0) - (run.c1 - run.c0);
                if (waste >= bestWaste) continue;
                // Grown only downwards, it meets nothing of the rows above:
                // the rectangles there keep clear of it already. Grown
                // sideways, it may meet the finished ones, which end in row
                // order (only the last few reach down beside it), and the
                // open ones.
                bool free = true;
                if (joined.c0 < above.c0 || joined.c1 > above.c1) {
                    for (auto it = done.rbegin(); free && it != done.rend() && it->r1 > joined.r0; ++it)
                        free = !meets(joined, *it);
                    for (std::size_t j = 0; free && j < open.size(); ++j) free = j == i || !meets(joined, open[j]);
                }
                for (std::size_t j = 0; free && j < runs.size(); ++j) free = j == k || !meets(joined, runs[j]);
                for (std::size_t j = 0; free && j < next.size(); ++j) free = !meets(joined, next[j]);
                if (!free) continue;
                best = i;
                bestWaste = waste;
            }
            if (best == open.size()) {
                next.push_back(run);
                continue;
            }
            extended[best] = true;
            next.push_back(TileRect{std::min(open[best].c0, run.c0), open[best].r0, std::max(open[best].c1, run.c1), r + 1});
        }
        for (std::size_t i = 0; i < open.size(); ++i)
            if (!extended[i]) done.push_back(open[i]);
        open.swap(next);
    }
    done.insert(done.end(), open.begin(), open.end());
    return done;
}

void DirtyRegion::markRow(int row, int c0, int c1) {
    for (int c = c0; c <= c1; ++c) tiles_[static_cast<std::size_t>(row) * columns_ + c] = 1;
    rowMarked_[static_cast<std::size_t>(row)] = 1;
    any_ = true;
}

std::vector<SDL_Rect> DirtyRegion::rectangles(const DrawList& list) const {
    const SDL_Rect window{0, 0, windowW_, windowH_};
    if (whole_) return {window};
    if (!any_) return {};
    const std::vector<TileRect> cover = coverTiles();
    std::vector<SDL_Rect> rects;
    rects.reserve(cover.size());
    for (const TileRect& t : cover) {
        const int x0 = t.c0 * tileSize, y0 = t.r0 * tileSize;
        rects.push_back(SDL_Rect{x0, y0, std::min(t.c1 * tileSize, windowW_) - x0, std::min(t.r1 * tileSize, windowH_) - y0});
    }
    takeInWholeItems(rects, list);
    long long area = 0;
    for (const SDL_Rect& rect : rects) area += static_cast<long long>(rect.w) * rect.h;
    if (area >= wholeWindowShare * windowW_ * windowH_) return {window};
    return rects;
}

}  // namespace engine
