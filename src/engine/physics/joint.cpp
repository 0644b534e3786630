/*
 * Carries out a joint handle's calls by locking the weak core and looking the joint up by its id
 * each time, so a stale handle does nothing.
 */
#include "engine/physics/joint.hpp"

#include <cmath>

#include "engine/physics/physicsCore.hpp"

namespace engine {

bool Joint::isValid() const {
    auto core = core_.lock();
    return core && core->liveJoint(id_);
}

void Joint::remove() {
    if (auto core = core_.lock()) core->requestJointRemoval(id_);
}

void Joint::setTarget(double x, double y) {
    auto core = core_.lock();
    if (!core || kind_ != JointKind::touch || !std::isfinite(x) || !std::isfinite(y)) return;
    // The kind check above is what makes this downcast valid.
    if (auto* joint = static_cast<b2MouseJoint*>(core->liveJoint(id_)))
        joint->SetTarget({static_cast<float>(core->units().toMetres(x)), static_cast<float>(core->units().toMetres(y))});
}

}  // namespace engine
