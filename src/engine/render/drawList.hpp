#pragma once
// One frame as the SDL renderer would draw it: every triangle fan and every
// texture copy, in drawing order, in window pixels. The renderer first
// collects the frame into a list, then compares it with the list it drew
// last: what differs is all that needs drawing again.
//
// Two items are the same when they would put the same pixels down: the
// same operation, texture (by serial, so a new texture at a freed address
// is not taken for the old one), vertices, colours and destination. The
// comparison looks at nothing else, so no change of any property, by any
// means (setters, transitions, physics, scrolling), can slip past it.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/render/textureSerials.hpp"

namespace engine {

struct DrawItem {
    enum class Op : std::uint8_t { fan, copy };
    Op op = Op::fan;
    SDL_Texture* texture = nullptr;   // null: an untextured fan
    std::uint64_t textureSerial = 0;  // tells textures apart over time
    // fan: a convex polygon; copy: none, or a convex outline in window
    // pixels outside which all of the texture is clear (see outline()).
    std::uint32_t firstVertex = 0, vertexCount = 0;
    SDL_FRect dest{};                 // copy: where the texture goes
    SDL_Rect source{};                // copy: the texture's area; empty: all of it
    SDL_RendererFlip flip = SDL_FLIP_NONE;  // copy
    SDL_Color mod{255, 255, 255, 255};  // copy: colour and alpha modulation
    SDL_Rect bounds{};                // every window pixel the item may touch
    std::uint64_t hash = 0;           // of all of the above but bounds
    // Drawn clipped, it would give other pixels (SDL's software renderer
    // stretches it as a rectangle copy, which samples from where the clipped
    // rectangle starts): a partial redraw must hold it whole or not touch it.
    bool needsWholeDraw = false;

    // A copy SDL blends 1:1 and unflipped: exactly the whole pixels of its
    // destination, and of those only what the clip leaves.
    bool plainCopy() const {
        return op == Op::copy && flip == SDL_FLIP_NONE &&
               (source.w <= 0 || (static_cast<int>(dest.w) == source.w && static_cast<int>(dest.h) == source.h));
    }
};

class DrawList {
public:
    void clear();
    // `vertices` is a convex polygon as a fan, already in window pixels.
    // needsWholeDraw: as the renderer that draws it says (DrawItem).
    void addFan(SerialTexture texture, const SDL_Vertex* vertices, std::size_t count, int windowW, int windowH,
                bool needsWholeDraw = false);
    // `source` empty: the whole texture.
    void addCopy(SerialTexture texture, SDL_FRect dest, SDL_Color mod, int windowW, int windowH,
                 bool needsWholeDraw = false, SDL_Rect source = {}, SDL_RendererFlip flip = SDL_FLIP_NONE);

    // The item added last puts down no pixel further than a pixel outside
    // the convex polygon `points` (window pixels): a turned picture's copy
    // is clear in the corners of its box. Ignored unless 3 points or more.
    void outlineLast(const SDL_FPoint* points, std::size_t count);

    // A convex polygon holding all the item draws, within a pixel; false
    // when it has none but its bounds.
    bool outline(const DrawItem& item, const SDL_Vertex*& points, std::size_t& count) const;

    const std::vector<DrawItem>& items() const { return items_; }
    const SDL_Vertex* vertices(const DrawItem& item) const { return &vertices_[item.firstVertex]; }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

    // Same pixels: item `a` of this list and item `b` of `other`.
    bool same(std::size_t a, const DrawList& other, std::size_t b) const;

    // Becomes a copy of the first `count` items of `other`.
    void assignPrefix(const DrawList& other, std::size_t count);

    void swap(DrawList& other) noexcept {
        items_.swap(other.items_);
        vertices_.swap(other.vertices_);
    }

private:
    std::vector<DrawItem> items_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace engine
