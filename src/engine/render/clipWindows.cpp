/*
 * Tests and cuts shapes in window pixels against a stack of mask rectangles. Containment and
 * clipping carry each corner into a window's own space and go by the sign of its distance to each
 * edge, a point on the edge counting as inside. The upright case works the other way, bringing the
 * windows back to pixels and intersecting them there. Clipping reuses a scratch buffer even though
 * it is const, so one object must not clip on two threads at once.
 */
#include "engine/render/clipWindows.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// How far inside one edge of the window a pixel lies (negative: outside).
double insideEdge(const Affine& pixelsToGroup, const Rect& window, int edge, const WindowVertex& vertex) {
    const Point q = pixelsToGroup.apply({vertex.x, vertex.y});
    // With x = 10 and w = 100, a point at 30 is 20 inside the left edge and 80 inside the right
    // one.
    switch (edge) {
        case 0: return q.x - window.x;
        case 1: return window.x + window.w - q.x;
        case 2: return q.y - window.y;
        default: return window.y + window.h - q.y;
    }
}

}  // namespace

bool ClipWindows::contain(const WindowVertex* points, std::size_t count) const {
    for (const Window& clip : windows_)
        for (std::size_t i = 0; i < count; ++i)
            for (int edge = 0; edge < 4; ++edge)
                if (insideEdge(clip.pixelsToGroup, clip.window, edge, points[i]) < 0) return false;
    return true;
}

// Sutherland-Hodgman against each window's four edges in turn.
bool ClipWindows::clip(const WindowVertex* points, std::size_t count, std::vector<WindowVertex>& out) const {
    // The input must not lie in out, which is overwritten here.
    out.assign(points, points + count);
    for (const Window& clip : windows_) {
        for (int edge = 0; edge < 4; ++edge) {
            scratch_.clear();
            const std::size_t n = out.size();
            for (std::size_t i = 0; i < n; ++i) {
                const WindowVertex& a = out[i];
                const WindowVertex& b = out[(i + 1) % n];
                const double da = insideEdge(clip.pixelsToGroup, clip.window, edge, a);
                const double db = insideEdge(clip.pixelsToGroup, clip.window, edge, b);
                if (da >= 0) scratch_.push_back(a);
                // The signs differ, so the divisor cannot be 0. With da = 6 and db = -2 the cut
                // falls 6 / 8 = 0.75 of the way from a to b.
                if ((da >= 0) != (db >= 0)) scratch_.push_back(between(a, b, da / (da - db)));
            }
            std::swap(out, scratch_);
            // Fewer than three corners enclose no area; out then holds leftovers that are not to
            // be drawn.
            if (out.size() < 3) return false;
        }
    }
    return true;
}

bool ClipWindows::uprightPixels(SDL_Rect& out) const {
    double left = -1e9, top = -1e9, right = 1e9, bottom = 1e9;
    for (const Window& clip : windows_) {
        const Affine& toGroup = clip.pixelsToGroup;
        // Nonzero b or c means a turn or skew, and a zero a or d would divide by zero below.
        if (toGroup.b != 0 || toGroup.c != 0 || toGroup.a == 0 || toGroup.d == 0) return false;
        // Group x = a * pixel x + tx, and so for y.
        const double x0 = (clip.window.x - toGroup.tx) / toGroup.a;
        const double x1 = (clip.window.x + clip.window.w - toGroup.tx) / toGroup.a;
        const double y0 = (clip.window.y - toGroup.ty) / toGroup.d;
        const double y1 = (clip.window.y + clip.window.h - toGroup.ty) / toGroup.d;
        // A mirrored group swaps the sides, hence the min and max: a = -2, tx = 100 and a window
        // from 0 to 40 give x0 = 50, x1 = 30.
        left = std::max(left, std::min(x0, x1));
        right = std::min(right, std::max(x0, x1));
        top = std::max(top, std::min(y0, y1));
        bottom = std::min(bottom, std::max(y0, y1));
    }
    // A pixel is inside when its centre is.
    const auto firstPixel = [](double edge) { return static_cast<int>(std::ceil(std::clamp(edge, -1e8, 1e8) - 0.5)); };
    // Edges 10.5 and 20.4 give 10 and 20, so pixels 10 to 19 are kept. The clamp keeps both the
    // casts and the widths within int, even with no windows.
    const int x0 = firstPixel(left), x1 = firstPixel(right), y0 = firstPixel(top), y1 = firstPixel(bottom);
    // Windows that do not meet leave right at or before left; that is an empty rectangle and still
    // true.
    out = x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{0, 0, 0, 0};
    return true;
}

}  // namespace engine
