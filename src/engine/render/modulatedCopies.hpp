#pragma once
// Pictures drawn with a colour or an alpha that stays (a half-transparent
// ring, a faded panel): SDL's software renderer blends a picture it must
// modulate with its slow generic blitter, and one it need not with its fast
// alpha blitter. Such a picture is drawn, from the second frame in a row
// that shows it so, from a copy with its modulation applied once.
//
// Which copies exist depends only on the frames collected, never on which
// parts of them a partial redraw draws, so two renderers shown the same
// frames draw the same pixels.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class DrawList;
struct DrawItem;

class ModulatedCopies {
public:
    // mostBytes: what the copies may take together.
    ModulatedCopies(SDL_Renderer* renderer, std::size_t mostBytes) : renderer_(renderer), mostBytes_(mostBytes) {}
    ~ModulatedCopies();
    ModulatedCopies(const ModulatedCopies&) = delete;
    ModulatedCopies& operator=(const ModulatedCopies&) = delete;

    // Once for every frame collected, before any of it is drawn: makes the
    // copies its steady modulated pictures want, lets go of those it has not
    // shown for a while. `fresh`: the items of `frame` that have a copy from
    // now on, whose pixels differ by SDL's rounding from those it blended
    // before.
    void prepare(const DrawList& frame, std::vector<std::size_t>& fresh);
    // The copy to draw 1:1 in `item`'s place, unmodulated; null: none.
    SDL_Texture* find(const DrawItem& item) const;

    std::size_t bytes() const { return bytes_; }

private:
    struct Look {
        std::uint64_t serial = 0;
        SDL_Rect area{};  // of the texture; empty: all of it
        SDL_Color mod{};
        bool operator==(const Look& other) const;
    };
    struct Copy {
        Look look;
        SDL_Texture* texture = nullptr;
        std::size_t bytes = 0;
        std::uint64_t lastShown = 0;
    };
    static bool wanted(const DrawItem& item);
    static Look lookOf(const DrawItem& item);
    SDL_Texture* make(const DrawItem& item, std::size_t& bytes) const;

    SDL_Renderer* renderer_;
    std::size_t mostBytes_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
    std::vector<Copy> copies_;
    std::vector<Look> askedBefore_, asked_;  // the modulated looks of the last frame and this one
};

}  // namespace engine
