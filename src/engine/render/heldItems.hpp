#pragma once
// Still items drawn above the first changing one, which the partial
// redraw's snapshot holds as well: a changed rectangle then starts from them
// instead of blending them again (the prayer's text, panel and buttons,
// drawn before the swinging chain). An item may go into the snapshot out of
// its turn only where no item beneath it that is drawn anew overlaps it:
// then, at every pixel, the snapshot and the items drawn over it put the
// items down in their own order.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class DrawList;

class HeldItems {
public:
    // An item is held once it has stayed the same, at its place in the
    // list, over this many drawn frames.
    static constexpr std::uint32_t stillFrames = 20;

    // Counts, item by item, the drawn frames `now` has kept the item of
    // `before` at the same place.
    void count(const DrawList& now, const DrawList& before);
    // Item `index` gives other pixels from now on.
    void restart(std::size_t index) {
        if (index < still_.size()) still_[index] = 0;
    }

    // The items of `frame` from `from` on that have stayed still long
    // enough, are drawn alike clipped or whole, and that no item from
    // `from` on beneath them and not chosen overlaps; in drawing order.
    void choose(const DrawList& frame, std::size_t from, std::vector<std::size_t>& chosen);

private:
    std::vector<std::uint32_t> still_;
    std::vector<SDL_Rect> drawnAnew_;  // reused, so choosing allocates nothing once warmed up
};

}  // namespace engine
