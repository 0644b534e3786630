/*
 * Records a frame as a flat list of fans and copies, each with the window pixels it may touch and
 * a hash of what it draws, so that two frames can be compared item by item. Items refer to their
 * corners by index into one shared vertex array, which keeps them valid as that array grows and
 * lets a prefix of the list be copied unchanged. An outline belongs to the copy added just before
 * it, so it has to follow that copy directly.
 */
#include "engine/render/drawList.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Shifting h into the sum makes the order of the words count; overflow simply wraps, as the
// arithmetic is unsigned.
std::uint64_t mix(std::uint64_t h, std::uint64_t word) {
    h ^= word + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h * 0xFF51AFD7ED558CCDull;
}

std::uint64_t mixBytes(std::uint64_t h, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        h = mix(h, word);
    }
    // The 0 to 7 bytes left over are padded with zeros, and the size is mixed in so that padding
    // cannot pass for data. A 4-byte colour skips the loop and goes in here whole; a 16-byte
    // rectangle takes two rounds and leaves a tail of 0.
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes + i, size - i);
    return mix(h, tail ^ size);
}

// Pixels a shape between these window coordinates can touch: SDL rounds
// vertices to whole (or half) pixels, so one pixel of margin on each side.
SDL_Rect touchedPixels(float minX, float minY, float maxX, float maxY, int windowW, int windowH) {
    // From 10.3 to 20.2 gives x0 = 9 and x1 = 22, a width of 13, before the window cuts it.
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)) - 1);
    const int x1 = std::min(windowW, static_cast<int>(std::ceil(maxX)) + 1);
    const int y1 = std::min(windowH, static_cast<int>(std::ceil(maxY)) + 1);
    // A shape wholly outside the window would otherwise come out with a negative width or height.
    if (!(minX <= maxX && minY <= maxY) || x1 <= x0 || y1 <= y0) return SDL_Rect{0, 0, 0, 0};
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

// SDL truncates a copy's corner and size to whole pixels and copies just
// those.
SDL_Rect copiedPixels(const SDL_FRect& dest, int windowW, int windowH) {
    const SDL_Rect copied{static_cast<int>(dest.x), static_cast<int>(dest.y), static_cast<int>(dest.w),
                          static_cast<int>(dest.h)};
    const SDL_Rect window{0, 0, windowW, windowH};
    SDL_Rect inside{0, 0, 0, 0};
    if (!SDL_IntersectRect(&copied, &window, &inside)) return SDL_Rect{0, 0, 0, 0};
    return inside;
}

bool sameColour(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

void DrawList::clear() {
    items_.clear();
    vertices_.clear();
}

void DrawList::addFan(SerialTexture texture, const SDL_Vertex* vertices, std::size_t count, int windowW,
                      int windowH, bool needsWholeDraw) {
    if (count < 3) return;
    DrawItem item;
    item.op = DrawItem::Op::fan;
    item.texture = texture.texture;
    item.textureSerial = texture.serial;
    // Taken before the insert below, while the array's size is still the index of this fan's first
    // corner.
    item.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    item.vertexCount = static_cast<std::uint32_t>(count);
    vertices_.insert(vertices_.end(), vertices, vertices + count);
    float minX = vertices[0].position.x, maxX = minX, minY = vertices[0].position.y, maxY = minY;
    for (std::size_t i = 1; i < count; ++i) {
        minX = std::min(minX, vertices[i].position.x);
        maxX = std::max(maxX, vertices[i].position.x);
        minY = std::min(minY, vertices[i].position.y);
        maxY = std::max(maxY, vertices[i].position.y);
    }
    item.bounds = touchedPixels(minX, minY, maxX, maxY, windowW, windowH);
    item.needsWholeDraw = needsWholeDraw;
    // The seed is 1 for a fan and 2 for a copy, which sets the two kinds apart from the start.
    item.hash = mixBytes(mix(mix(1, texture.serial), count), vertices, count * sizeof(SDL_Vertex));
    items_.push_back(item);
}

void DrawList::addCopy(SerialTexture texture, SDL_FRect dest, SDL_Color mod, int windowW, int windowH,
                       bool needsWholeDraw, SDL_Rect source, SDL_RendererFlip flip) {
    DrawItem item;
    item.op = DrawItem::Op::copy;
    item.texture = texture.texture;
    item.textureSerial = texture.serial;
    item.dest = dest;
    item.source = source;
    item.flip = flip;
    item.mod = mod;
    // plainCopy() reads dest, source and flip, so they must be set by now. A scaled or flipped
    // copy gets the margin of a drawn shape instead.
    item.bounds = item.plainCopy() ? copiedPixels(dest, windowW, windowH)
                                   : touchedPixels(dest.x, dest.y, dest.x + dest.w, dest.y + dest.h, windowW, windowH);
    item.needsWholeDraw = needsWholeDraw;
    std::uint64_t h = mixBytes(mix(mix(2, texture.serial), flip), &dest, sizeof dest);
    h = mixBytes(h, &source, sizeof source);
    item.hash = mixBytes(h, &mod, sizeof mod);
    items_.push_back(item);
}

void DrawList::outlineLast(const SDL_FPoint* points, std::size_t count) {
    // A fan already uses these two fields for its own corners, so only a copy may take an outline.
    if (items_.empty() || count < 3 || items_.back().op != DrawItem::Op::copy) return;
    DrawItem& item = items_.back();
    item.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    item.vertexCount = static_cast<std::uint32_t>(count);
    // Only the positions matter here. The hash stays as it was, and same() does not compare a
    // copy's outline either.
    for (std::size_t i = 0; i < count; ++i) vertices_.push_back(SDL_Vertex{points[i], SDL_Color{}, SDL_FPoint{}});
}

// A fan answers with its own corners. The pointer leads into the shared array, so adding to the
// list may invalidate it; on false both outputs are left untouched.
bool DrawList::outline(const DrawItem& item, const SDL_Vertex*& points, std::size_t& count) const {
    if (item.vertexCount < 3) return false;
    points = vertices(item);
    count = item.vertexCount;
    return true;
}

// `other` must be a different list, since a vector cannot be assigned from its own range.
void DrawList::assignPrefix(const DrawList& other, std::size_t count) {
    count = std::min(count, other.items_.size());
    items_.assign(other.items_.begin(), other.items_.begin() + static_cast<std::ptrdiff_t>(count));
    std::size_t vertexEnd = 0;
    // The largest end is needed, not the last item's: a fan of 4, a fan of 5 and a bare copy end
    // at 4, 9 and 0, so 9 vertices are kept.
    for (const DrawItem& item : items_) vertexEnd = std::max<std::size_t>(vertexEnd, item.firstVertex + item.vertexCount);
    vertices_.assign(other.vertices_.begin(), other.vertices_.begin() + static_cast<std::ptrdiff_t>(vertexEnd));
}

bool DrawList::same(std::size_t a, const DrawList& other, std::size_t b) const {
    const DrawItem& x = items_[a];
    const DrawItem& y = other.items_[b];
    // Unequal hashes settle most changes cheaply; equal ones still go through the full comparison,
    // so a collision cannot hide a change.
    if (x.hash != y.hash || x.op != y.op || x.textureSerial != y.textureSerial) return false;
    if (x.op == DrawItem::Op::copy)
        return std::memcmp(&x.dest, &y.dest, sizeof x.dest) == 0 &&
               std::memcmp(&x.source, &y.source, sizeof x.source) == 0 && x.flip == y.flip && sameColour(x.mod, y.mod);
    // The counts are compared first, so that memcmp stays within both items' vertices.
    return x.vertexCount == y.vertexCount &&
           std::memcmp(vertices(x), other.vertices(y), x.vertexCount * sizeof(SDL_Vertex)) == 0;
}

}  // namespace engine
