/*
 * Turns the phases of a touch into a joint that pulls a body, followed by a timed slowdown once
 * the finger lifts. A drag runs from began to ended or cancelled, and moves or ends outside one
 * are ignored. Release leaves timers running after the drag, so a new drag and the destructor both
 * cancel them first.
 */
#include "prayer/dragBody.hpp"

#include <algorithm>

namespace terco {

dragBody::dragBody(engine::Runtime& runtime, engine::PhysicsWorld& world, engine::Body body,
                   engine::DisplayObject& view)
    : runtime_(runtime), world_(world), body_(body), view_(&view) {}

dragBody::~dragBody() { cancelReleaseTimers(); }

bool dragBody::operator()(const engine::TouchEvent& event, const DragOptions& options) {
    switch (event.phase) {
        case engine::TouchPhase::began: begin(event, options); break;
        case engine::TouchPhase::moved: follow(event, options); break;
        case engine::TouchPhase::ended:
        case engine::TouchPhase::cancelled: release(event, options); break;
    }
    return true;
}

void dragBody::begin(const engine::TouchEvent& event, const DragOptions& options) {
    // A freeze still pending from the last release would stop this drag.
    cancelReleaseTimers();
    // A release with `stop` leaves the body static, and a static body would not follow the joint.
    body_.setType(engine::BodyType::dynamicBody);
    if (engine::DisplayObject* view = view_.get()) runtime_.stage().setFocus(view, event.id);
    held_ = true;
    joint_.remove();
    joint_ = world_.touch(body_, event.x, event.y,
                          engine::TouchOptions{options.maxForce, options.frequency, options.dampingRatio});
}

void dragBody::follow(const engine::TouchEvent& event, const DragOptions& options) {
    if (!held_) return;
    // y grows downwards, so the larger value is the lower point: with a limit of 750, a finger at
    // 600 pulls towards 750.
    const double y = options.limiteTop ? std::max(event.y, *options.limiteTop) : event.y;
    joint_.setTarget(event.x, y);
}

void dragBody::release(const engine::TouchEvent& event, const DragOptions& options) {
    if (!held_) return;
    held_ = false;
    // Focus is given back only while this view still has it, so another view's hold on the same
    // touch is left alone.
    if (runtime_.stage().focus(event.id) == view_.get()) runtime_.stage().setFocus(nullptr, event.id);
    joint_.remove();
    joint_ = {};
    cancelReleaseTimers();
    engine::Body body = body_;
    // Ten halvings, at 10 to 100 ms, divide the speed by 1024 if nothing else acts on the body:
    // 800 falls to about 0.8. The freeze at 150 ms comes after the last of them.
    for (int k = 1; k <= slowDownSteps; ++k)
        releaseTimers_.push_back(runtime_.timers().after(
            k * slowDownEveryMs,
            [body] {
                const engine::Point v = body.linearVelocity();
                // The captured handle is const in this lambda, so the speed is set through a copy
                // that refers to the same body.
                engine::Body(body).setLinearVelocity(v.x / 2, v.y / 2);
            },
            timerOwner()));
    if (options.stop)
        releaseTimers_.push_back(runtime_.timers().after(
            stopAfterMs,
            [body]() mutable {
                body.setLinearVelocity(0, 0);
                body.setAngularVelocity(0);
                body.setType(engine::BodyType::staticBody);
            },
            timerOwner()));
}

void dragBody::cancelReleaseTimers() {
    for (engine::TimerId id : releaseTimers_) runtime_.timers().cancel(id);
    releaseTimers_.clear();
}

}  // namespace terco
