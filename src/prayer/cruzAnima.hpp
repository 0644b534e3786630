#pragma once
// The crucifix at the lower end of the chain, with a glow and an emblem that
// flash at every step. The four chaplet kinds differ only in the values of
// a cruzLook (cruzLook.hpp); one implementation serves them all.
#include <memory>

#include "engine/display/display.hpp"
#include "engine/runtime/runtime.hpp"
#include "prayer/cruzLook.hpp"

namespace terco {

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
