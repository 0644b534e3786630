#pragma once
// What the four crucifix modules differ in: the pictures and the flash's
// places and pace. One cruzAnima serves them all, given one of these.
#include "engine/display/transform.hpp"

namespace terco {

struct cruzLook {
    const char* crucifix;
    const char* emblem;
    engine::Point glowAt;    // centres relative to the crucifix's centre
    engine::Point emblemAt;
    double stepMs;           // T: the flash lasts 5 T
};

inline constexpr const char* cruzGlowImage = "assets/cruzBrilho.png";

// One value per crucifix module, named after it.
namespace cruzLooks {
inline constexpr cruzLook cruzAnima{"assets/crucifixo.png", "assets/cruzCoracao.png", {-25, -86}, {-2, -74}, 1000};
inline constexpr cruzLook cruzMsrAnima{"assets/crucifixo_msr.png", "assets/cruzMisericordioso.png", {0, -70},
                                       {-2, -45}, 700};
inline constexpr cruzLook cruzCnsAnima{"assets/crucifixo_cns.png", "assets/cruzCoroinha.png", {-25, -86},
                                       {-2, -74}, 700};
inline constexpr cruzLook cruzLibAnima{"assets/crucifixo_lib.png", "assets/cruzLibertacao.png", {-25, -86},
                                       {-2, -74}, 700};
}  // namespace cruzLooks

}  // namespace terco
