#pragma once
// The crucifix at the lower end of the chain, with a glow and an emblem that
// flash at every step. The four chaplet kinds differ only in the values of
// a cruzLook; one implementation serves them all.
#include <memory>

#include "engine/display/display.hpp"
#include "engine/runtime/runtime.hpp"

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

// The look of chaplet kind 1..4; any other kind gets the rosary's.
const cruzLook& cruzLookFor(int tipoTerco);

class cruzAnima {
public:
    explicit cruzAnima(engine::Runtime& runtime, const cruzLook& look = cruzLooks::cruzAnima)
        : runtime_(runtime), look_(look) {}

    // The crucifix, then the glow and the emblem, both transparent.
    std::unique_ptr<engine::Group> show();
    // The step flash. A flash started while another runs joins it; nothing
    // is cancelled.
    void play();
    double flashMs() const { return 5 * look_.stepMs; }

    const cruzLook& look() const { return look_; }
    engine::ImageObject* crucifix() const { return crucifix_.get(); }
    engine::ImageObject* glow() const { return glow_.get(); }
    engine::ImageObject* emblem() const { return emblem_.get(); }

private:
    engine::Runtime& runtime_;
    cruzLook look_;
    engine::Ref<engine::ImageObject> crucifix_, glow_, emblem_;
};

}  // namespace terco
