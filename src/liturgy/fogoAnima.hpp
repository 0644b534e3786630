#pragma once
// The flame of the liturgy candle: a glow with a flickering flame over it,
// cut from a sheet of 4 frames of 28 x 76 shown 1, 2, 3, 4, 3, 2 every
// 800 ms, for as long as the flame lives.
#include <memory>

#include "engine/runtime/runtime.hpp"

namespace terco {

inline constexpr const char* fogoSheet = "assets/fogo.png";
inline constexpr const char* brilhoImage = "assets/brilho.png";

class fogoAnima {
public:
    explicit fogoAnima(engine::Runtime& runtime) : runtime_(runtime) {}

    // A new flame, centred on its origin, already playing.
    std::unique_ptr<engine::Group> show();

private:
    engine::Runtime& runtime_;
};

}  // namespace terco
