#include "engine/render/frameChanges.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/dirtyRegion.hpp"
#include "engine/render/drawList.hpp"

namespace engine {

// Items are matched to an unused equal item of the frame before. A pixel
// outside the marked region is covered only by matched items, and the order
// in which they cover it is the order they had: each matched item that
// comes after an item whose partner came later was marked. So the pixel is
// drawn by the same items, in the same order, as it was.
FrameChanges findChanges(const DrawList& now, const DrawList& before, DirtyRegion& region) {
    FrameChanges changes;
    const std::size_t n = now.size(), m = before.size();
    std::size_t same = 0;
    while (same < n && same < m && now.same(same, before, same)) ++same;
    changes.unchangedPrefix = same;
    if (same == n && same == m) return changes;
    changes.any = true;

    std::vector<std::pair<std::uint64_t, std::size_t>> byHash;
    byHash.reserve(m - same);
    for (std::size_t j = same; j < m; ++j) byHash.emplace_back(before.items()[j].hash, j);
    std::sort(byHash.begin(), byHash.end());
    std::vector<bool> used(m, false);

    // The latest partner matched so far; a partner before it is out of order.
    std::size_t latest = same;  // one past, so that 0 partners are in order
    for (std::size_t i = same; i < n; ++i) {
        const DrawItem& item = now.items()[i];
        auto range = std::equal_range(byHash.begin(), byHash.end(), std::make_pair(item.hash, std::size_t{0}),
                                      [](const auto& a, const auto& b) { return a.first < b.first; });
        std::size_t inOrder = m, anyFree = m;
        for (auto it = range.first; it != range.second; ++it) {
            const std::size_t j = it->second;
            if (used[j] || !now.same(i, before, j)) continue;
            if (anyFree == m) anyFree = j;
            if (j >= latest) {
                inOrder = j;
                break;
            }
        }
        if (inOrder != m) {
            used[inOrder] = true;
            latest = inOrder + 1;
        } else if (anyFree != m) {
            used[anyFree] = true;
            region.add(now, item);
        } else {
            region.add(now, item);
        }
    }
    for (std::size_t j = same; j < m; ++j)
        if (!used[j]) region.add(before, before.items()[j]);
    return changes;
}

}  // namespace engine
