/*
 * Gets a picture's polygon into the frame's draw list as a triangle fan, after dropping it if
 * outside the window and cutting it to the frame's clips, and picks the path a renderer draws
 * through.
 */
#include "engine/render/quadPath.hpp"

#include <algorithm>

#include "engine/render/softwareQuads.hpp"

namespace engine {

bool outsideWindow(const WindowVertex* points, std::size_t count, int windowW, int windowH) {
    // Reads the first point unasked, so count must be at least 1; add checks for 3 before calling.
    double minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (std::size_t i = 1; i < count; ++i) {
        minX = std::min(minX, points[i].x);
        maxX = std::max(maxX, points[i].x);
        minY = std::min(minY, points[i].y);
        maxY = std::max(maxY, points[i].y);
    }
    // Compares bounding boxes strictly: at windowW 800 a minX of 800 is kept, 801 dropped.
    return maxX < 0 || maxY < 0 || minX > windowW || minY > windowH;
}

void TriangleQuads::add(const Polygon& polygon, QuadFrame& frame) {
    const WindowVertex* points = polygon.points;
    std::size_t count = polygon.count;
    if (count < 3 || outsideWindow(points, count, frame.windowW, frame.windowH)) return;
    if (!frame.clips.empty()) {
        if (!frame.clips.clip(points, count, clipped_)) return;
        // From here points refers to clipped_, which must stay unchanged until the fan is built.
        points = clipped_.data();
        count = clipped_.size();
    }
    fan_.clear();
    for (std::size_t i = 0; i < count; ++i) fan_.push_back(toSdl(points[i]));
    frame.list.addFan(polygon.texture, fan_.data(), count, frame.windowW, frame.windowH);
}

bool isSoftwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // A null renderer or a failed query counts as not software, which leads to TriangleQuads.
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

std::unique_ptr<QuadPath> quadPathFor(SDL_Renderer* renderer, TextureSerials& serials, std::size_t turnedCopyBytes) {
    if (isSoftwareRenderer(renderer)) return std::make_unique<SoftwareQuads>(renderer, serials, turnedCopyBytes);
    return std::make_unique<TriangleQuads>();
}

}  // namespace engine
