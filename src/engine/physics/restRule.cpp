#include "engine/physics/restRule.hpp"

#include <algorithm>
#include <cmath>

#include "engine/physics/bodyReach.hpp"

namespace engine {
namespace {

// Infinite, NaN, zero and negative settings all become 0, which the constructor takes as a reason
// to leave the rule off.
float positive(double value) { return std::isfinite(value) && value > 0 ? static_cast<float>(value) : 0.0f; }

bool isSolidTouch(b2Contact& contact) {
    return contact.IsEnabled() && contact.IsTouching() && !contact.GetFixtureA()->IsSensor() &&
           !contact.GetFixtureB()->IsSensor();
}

}  // namespace

RestRule::RestRule(const PhysicsSettings& settings)
    : restDistance_(positive(settings.units.toMetres(settings.restDistance))) {
    const float timeStep = positive(settings.timeStep), restTime = positive(settings.restTime);
    // Rounded up so that the window covers restTime: 1 s in steps of 0.3 s gives 4 steps.
    windowSteps_ = timeStep > 0 ? static_cast<int>(std::ceil(restTime / timeStep)) : 0;
    isOn_ = settings.isSleepingAllowed && restDistance_ > 0 && windowSteps_ > 0;
}

void RestRule::forget(std::uint32_t slot) {
    if (slot >= tracks_.size()) return;
    Track& track = tracks_[slot];
    track.poses.clear();
    track.next = 0;
    track.calmSteps = 0;
    // The new body may have other fixtures, so -1 makes record() measure the reach again.
    track.reach = -1;
    track.wasAwake = false;
}

// Body user data holds its slot index + 1 (see physicsCore.cpp); 0 is the
// ground, which is static and never tracked.
RestRule::Track* RestRule::trackOf(b2Body& body) {
    const std::uintptr_t tag = body.GetUserData().pointer;
    if (tag == 0) return nullptr;
    // Growing can move the tracks and leave old pointers dangling. recordPoses() has looked up
    // every body before the fills start, so the vector keeps its size while they hold pointers.
    if (tag > tracks_.size()) tracks_.resize(tag);
    return &tracks_[tag - 1];
}

float RestRule::distance(const Pose& a, const Pose& b, float reach) const {
    return (a.centre - b.centre).Length() + std::abs(a.angle - b.angle) * reach;
}

void RestRule::afterStep(b2World& world) {
    if (!isOn_) return;
    recordPoses(world);
    ++pass_;
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() == b2_staticBody || !body->IsAwake()) continue;
        const Track* track = trackOf(*body);
        if (!track || !isStill(*track) || track->pass == pass_) continue;
        if (!islandMaySleep(*body)) continue;
        for (b2Body* member : island_) {
            member->SetAwake(false);
            // Without this, a body woken before the next step would keep its full calm count and
            // be put back to sleep at once.
            trackOf(*member)->wasAwake = false;
        }
    }
}

// A body that was asleep (or static) after the last step, however it woke
// since, starts its poses afresh; an asleep one lets them go.
void RestRule::recordPoses(b2World& world) {
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        Track* track = trackOf(*body);
        if (!track) continue;
        const bool isAwake = body->GetType() != b2_staticBody && body->IsAwake();
        if (!isAwake || !track->wasAwake) {
            track->poses.clear();
            track->next = 0;
            track->calmSteps = 0;
        }
        if (isAwake) record(*body, *track);
        track->wasAwake = isAwake;
    }
}

// Oldest first, so that a body on the move fails at the first comparison.
void RestRule::record(b2Body& body, Track& track) const {
    if (track.reach < 0) track.reach = reachOf(body, body.GetLocalCenter());
    const Pose now{body.GetWorldCenter(), body.GetAngle()};
    const std::size_t held = track.poses.size();
    bool isCalm = true;
    for (std::size_t k = 0; k < held && isCalm; ++k)
        isCalm = distance(now, track.poses[(track.next + k) % held], track.reach) <= restDistance_;
    track.calmSteps = isCalm ? track.calmSteps + 1 : 0;
    if (held < static_cast<std::size_t>(windowSteps_)) {
        track.poses.push_back(now);
    } else {
        track.poses[track.next] = now;
        track.next = (track.next + 1) % held;
    }
}

// Gathers the seed's island into island_, marking every member reached, and
// tells whether all of it is still. Static bodies belong to no island and do
// not join two.
bool RestRule::islandMaySleep(b2Body& seed) {
    island_.clear();
    stack_.clear();
    visit(seed);
    bool maySleep = true;
    while (!stack_.empty()) {
        b2Body* body = stack_.back();
        stack_.pop_back();
        island_.push_back(body);
        // The walk goes on after a member fails, so that the whole island is marked and no other
        // member starts a second fill in this pass.
        maySleep = maySleep && body->IsSleepingAllowed() && body->IsAwake() && isStill(*trackOf(*body));
        pushNeighbours(*body);
    }
    return maySleep;
}

void RestRule::pushNeighbours(b2Body& body) {
    for (b2JointEdge* edge = body.GetJointList(); edge; edge = edge->next)
        if (edge->other->IsEnabled()) visit(*edge->other);
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next)
        if (isSolidTouch(*edge->contact)) visit(*edge->other);
}

void RestRule::visit(b2Body& body) {
    Track* track = body.GetType() == b2_staticBody ? nullptr : trackOf(body);
    if (!track || track->pass == pass_) return;
    // Marked when pushed, not when popped, so a body reached over two edges is stacked once.
    track->pass = pass_;
    stack_.push_back(&body);
}

}  // namespace engine
