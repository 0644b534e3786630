#include "prayer/descansotela.hpp"

#include <optional>

#include "engine/input/touchEvent.hpp"

namespace terco {

namespace {
constexpr double centreX = 540, centreY = 960;
}

struct descansotela::State {
    engine::Runtime& runtime;
    engine::Ref<engine::Group> group;
    engine::Ref<engine::ImageObject> rose;
    double x = centreX, y = centreY;
    double dirX = 1, dirY = 1;
    double lastFrame = 0;
    bool stopped = false;
    // No touch yet: a first tap early in the app's life must not count as
    // the second of a pair.
    std::optional<double> lastTouch;
    int motion = 0;

    explicit State(engine::Runtime& r) : runtime(r) {}

    // The scene the screen saver was shown over; when it goes (the user
    // left it by the back key) the screen saver goes too, rather than lie
    // forgotten under the next scene.
    engine::Ref<engine::Group> over;
    bool overScene = false;

    void frame(double now);
    bool touch(const engine::TouchEvent& event);
    void stop();
};

void descansotela::State::frame(double now) {
    engine::ImageObject* image = rose.get();
    if (stopped || !image) return;
    if (overScene && !over) {
        stop();
        return;
    }
    const double dt = now - lastFrame;
    lastFrame = now;
    const double W = runtime.screen().width, H = runtime.screen().height;
    const double margin = image->height() / 2;
    const double fromTop = y - centreY + H / 2;
    if (fromTop < margin) dirY = 1;
    if (fromTop > H - margin) dirY = -1;
    // Measured from the visible left edge as the vertical test is from the
    // visible top, so a screen wider than the content area is crossed whole.
    const double fromLeft = x - centreX + W / 2;
    if (fromLeft > W - margin) dirX = -1;
    if (fromLeft < margin) dirX = 1;
    x += speed * dt * dirX;
    y += speed * dt * dirY;
    image->x = x;
    image->y = y;
}

bool descansotela::State::touch(const engine::TouchEvent& event) {
    if (event.phase != engine::TouchPhase::began || stopped) return true;
    const double now = event.time;
    const bool second = lastTouch && now - *lastTouch < doubleTapMs;
    lastTouch = now;
    if (second) stop();
    return true;
}

void descansotela::State::stop() {
    stopped = true;
    if (motion != 0) runtime.frames().remove(motion);
    motion = 0;
    if (engine::Group* g = group.get()) g->removeSelf();
}

descansotela::descansotela(engine::Runtime& runtime) : runtime_(runtime) {}

engine::Group& descansotela::show() {
    if (state_ && !state_->stopped)
        if (engine::Group* running = state_->group.get()) return *running;
    auto state = std::make_shared<State>(runtime_);
    state_ = state;
    state->lastFrame = runtime_.now();
    if (engine::Scene* scene = runtime_.scenes().current(); scene && scene->view) {
        state->over = scene->view;
        state->overScene = true;
    }

    engine::Display& display = runtime_.display();
    engine::Group* group = display.newGroup(runtime_.stage().root());
    state->group = group;
    const engine::ScreenSize& screen = runtime_.screen();
    engine::RectShape* black = display.newRect(*group, centreX, centreY, screen.width, screen.height);
    black->fill = {0, 0, 0, 1};
    // Touches on the rose fall through to the black screen, which takes
    // them all; the listener keeps the state alive as long as the screen.
    black->addTouchListener([state](engine::TouchEvent& event) { return state->touch(event); });
    state->rose = display.newImage(*group, descansotelaRoseImage, state->x, state->y);

    std::weak_ptr<State> weak = state;
    state->motion = runtime_.frames().add(
        [weak](const engine::FrameEvent& event) {
            if (auto s = weak.lock()) s->frame(event.time);
        },
        group);
    return *group;
}

void descansotela::stop() {
    if (state_ && !state_->stopped) state_->stop();
}

bool descansotela::stopped() const { return !state_ || state_->stopped || !state_->group; }
engine::Group* descansotela::group() const { return state_ ? state_->group.get() : nullptr; }
engine::ImageObject* descansotela::rose() const { return state_ ? state_->rose.get() : nullptr; }
engine::Point descansotela::direction() const {
    return state_ ? engine::Point{state_->dirX, state_->dirY} : engine::Point{1, 1};
}

}  // namespace terco
