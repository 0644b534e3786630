/*
 * Counts, by position in the list, how many drawn frames each item stayed equal, then picks those
 * that may be drawn out of turn. Choosing reads the counts, so counting for a frame comes first.
 */
#include "engine/render/heldItems.hpp"

#include <algorithm>

#include "engine/render/drawList.hpp"

namespace engine {

namespace {

bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

void HeldItems::count(const DrawList& now, const DrawList& before) {
    still_.resize(now.size(), 0);
    for (std::size_t i = 0; i < now.size(); ++i)
        still_[i] = i < before.size() && now.same(i, before, i) ? std::min(still_[i] + 1, stillFrames) : 0;
}

void HeldItems::choose(const DrawList& frame, std::size_t from, std::vector<std::size_t>& chosen) {
    chosen.clear();
    const std::vector<DrawItem>& items = frame.items();
    const std::size_t n = std::min(items.size(), still_.size());
    // The items drawn anew so far, and the box around them all, which most
    // candidates clear at once.
    std::vector<SDL_Rect>& drawnAnew = drawnAnew_;
    drawnAnew.clear();
    SDL_Rect around{0, 0, 0, 0};
    for (std::size_t i = from; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        bool held = i < n && still_[i] >= stillFrames && !item.needsWholeDraw;
        // The box only rules out quickly. With items drawn anew at x 0 to 10 and 90 to 100 it
        // spans 0 to 100; a still item at 40 to 50 meets the box but neither item, so it stays
        // held.
        if (held && !drawnAnew.empty() && overlaps(item.bounds, around))
            held = std::none_of(drawnAnew.begin(), drawnAnew.end(),
                                [&](const SDL_Rect& r) { return overlaps(item.bounds, r); });
        if (held) {
            chosen.push_back(i);
            continue;
        }
        if (item.bounds.w <= 0 || item.bounds.h <= 0) continue;
        if (drawnAnew.empty())
            around = item.bounds;
        else
            SDL_UnionRect(&around, &item.bounds, &around);
        // A still item refused for an overlap lands here too, and so blocks the still items above
        // that touch it.
        drawnAnew.push_back(item.bounds);
    }
}

}  // namespace engine
