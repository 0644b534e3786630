#pragma once
// What changed between the frame drawn last and the one collected now.
#include <cstddef>

namespace engine {

class DirtyRegion;
class DrawList;

struct FrameChanges {
    // Items [0, unchangedPrefix) of both lists are the same, in the same
    // order: their pixels, drawn in that order, did not change.
    std::size_t unchangedPrefix = 0;
    bool any = false;
};

// Marks in `region` the pixels of every item of `now` that is new, changed
// or drawn in another order relative to the rest than in `before`, and of
// every item of `before` that is gone. Outside the marked pixels, drawing
// `now` gives exactly the pixels drawing `before` gave.
FrameChanges findChanges(const DrawList& now, const DrawList& before, DirtyRegion& region);

}  // namespace engine
