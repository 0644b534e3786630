#pragma once
#include <cstdint>

namespace engine {

// Names a body or joint in its world: a slot index and the generation of the
// slot when the handle was made. A slot's generation moves on when its body
// or joint is destroyed, so an old handle can never reach a newcomer.
struct SlotId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names anything
    bool operator==(const SlotId&) const = default;
};

}  // namespace engine
