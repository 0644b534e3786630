#include "engine/render/clipWindows.hpp"

#include <utility>

namespace engine {

namespace {

// How far inside one edge of the window a pixel lies (negative: outside).
double insideEdge(const Affine& pixelsToGroup, const Rect& window, int edge, const WindowVertex& vertex) {
    const Point q = pixelsToGroup.apply({vertex.x, vertex.y});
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
                if ((da >= 0) != (db >= 0)) scratch_.push_back(between(a, b, da / (da - db)));
            }
            std::swap(out, scratch_);
            if (out.size() < 3) return false;
        }
    }
    return true;
}

}  // namespace engine
