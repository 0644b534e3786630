/*
 * Builds, animates and tears down a paper panel whose working data sits in one shared State per
 * showing. The show method builds the display tree and starts the unrolling; when the bottom
 * roller arrives, startDecor marks the panel open and adds a frame listener that makes the paper
 * and roller pictures follow the scroll view. Closing stops that listener, rolls the paper up, and
 * lets finish remove the tree before onFinish is called. Callbacks hold the State weakly, so they
 * do nothing once the panel object or a later show has let it go.
 */
#include "ui/parchmentPanel.hpp"

#include "engine/input/touchEvent.hpp"

namespace terco {

namespace {

using engine::motion;

constexpr double fadeMs = 500;
constexpr double rollMs = 1000;
constexpr double dimAlpha = 0.7;
constexpr double stripHeight = 200;  // the paper shown under the top roller while rolled up
constexpr double markRadius = 34, markTouchRadius = 60, markInset = 80;
const engine::Color markColour{0.55, 0.13, 0.05, 1};

// Keeps `position` within (-period, period] by whole steps of 2 periods, so
// two pictures a period apart always cover the window between them.
void wrap(double& offset, double position, double period) {
    while (position + offset < -period) offset += 2 * period;
    while (position + offset > period) offset -= 2 * period;
}

}  // namespace

struct parchmentPanel::State {
    engine::Runtime& runtime;
    std::function<void(engine::ScrollView&, double)> content;
    std::function<void()> onFinish;
    // Picture sizes read by show: height and width of the paper tile, height of the top picture,
    // height of the roller texture.
    double B = 0, Bw = 0, T = 0, R = 0;
    // Resting places of the bottom roller's y, rolled up and unrolled.
    double closedY = 0, openY = 0;
    engine::Ref<engine::Group> root, paper, rollers, overlay, mark;
    engine::Ref<engine::ScrollView> view;
    engine::Ref<engine::ImageObject> tileA, tileB, roller1, roller2, bottom;
    // Multiples of two periods, carried from frame to frame and corrected by wrap as the scroll
    // position moves.
    double tileOffset[2] = {0, 0}, rollerOffset[2] = {0, 0};
    // startDecor sets opened and close clears it; closing and finished are never reset, because
    // the next show makes a new State.
    bool opened = false, closing = false, finished = false, closesFromOutside = false;
    // Id of the frame listener, 0 while there is none.
    int decor = 0;

    explicit State(engine::Runtime& r) : runtime(r) {}

    void buildContentView();
    void startDecor(const std::shared_ptr<State>& self);
    void stopDecor();
    void scrollFrame();
    void close(const std::shared_ptr<State>& self);
    void finish();
    bool onPaper(engine::Point content) const;
    void addCloseMark(const std::shared_ptr<State>& self);
};

// The paper with its two rollers, in the root's coordinates.
bool parchmentPanel::State::onPaper(engine::Point content) const {
    // The area reaches T above the paper tile to take in the top roller, and down to the bottom
    // roller's lower edge wherever that roller now stands. Without a bottom roller it ends at the
    // tile's own edge.
    const engine::Group* group = root.get();
    const engine::ImageObject* roller = bottom.get();
    if (!group) return false;
    const engine::Point p = group->contentToLocal(content);
    const double lowest = roller ? roller->y + roller->height() / 2 : B / 2;
    return p.x >= -Bw / 2 && p.x <= Bw / 2 && p.y >= -B / 2 - T && p.y <= lowest;
}

void parchmentPanel::State::addCloseMark(const std::shared_ptr<State>& self) {
    engine::Group* top = overlay.get();
    if (!top) return;
    engine::Display& display = runtime.display();
    engine::Group* group = display.newGroup(*top);
    group->id = "parchmentClose";
    group->x = Bw / 2 - markInset;
    group->y = -B / 2 + T + markInset / 2;
    // Hidden until startDecor, since a touch cannot close the panel before then.
    group->isVisible = false;
    // A wider ring than the mark itself takes the finger.
    engine::CircleShape* target = display.newCircle(*group, 0, 0, markTouchRadius);
    target->fill = {0, 0, 0, 0};
    target->isHitTestable = true;
    engine::CircleShape* disc = display.newCircle(*group, 0, 0, markRadius);
    disc->fill = markColour;
    disc->stroke = {1, 0.93, 0.75, 1};
    disc->strokeWidth = 3;
    engine::TextObject* cross = display.newText(
        *group, {.text = "\u00D7", .font = "systemBold", .fontSize = 56, .align = engine::TextAlign::center});
    cross->y = -3;
    std::weak_ptr<State> weak = self;
    target->addTouchListener([weak](engine::TouchEvent& event) {
        auto state = weak.lock();
        if (!state) return false;
        // Touches during the opening or closing motion are taken but start nothing, so close
        // cannot run twice.
        if (event.phase == engine::TouchPhase::began && state->opened && !state->closing) state->close(state);
        return true;
    });
    mark = group;
}

void parchmentPanel::State::scrollFrame() {
    engine::ScrollView* scroll = view.get();
    engine::ImageObject* a = tileA.get();
    engine::ImageObject* b = tileB.get();
    engine::ImageObject* first = roller1.get();
    if (!scroll || !a || !b || !first) return;
    const double y = scroll->contentPosition();
    // Each tile jumps by two heights when it leaves the range, which keeps the pair one height
    // apart. With B 1000 and y -1200, tile A gets offset 2000 and stands at 800, while tile B
    // needs none and stands at -200.
    wrap(tileOffset[0], y, B);
    wrap(tileOffset[1], y + B, B);
    a->y = y + tileOffset[0];
    b->y = y + tileOffset[1] + B;

    // The second texture is made on the first frame after opening; the position given here is
    // replaced a few lines below.
    if (!roller2) {
        if (engine::Group* group = rollers.get())
            roller2 = runtime.display().newImage(*group, pergaminhoEngrenaImage, first->x, first->y - R);
    }
    // The roller texture uses the negated scroll position, so it runs against the paper, with R as
    // its period.
    wrap(rollerOffset[0], -y, R);
    wrap(rollerOffset[1], -y + R, R);
    first->y = -y + rollerOffset[0];
    if (engine::ImageObject* second = roller2.get()) second->y = -y + rollerOffset[1] + R;
}

void parchmentPanel::State::buildContentView() {
    engine::Group* group = paper.get();
    if (!group) return;
    // The old view goes first, so the paper never holds two content views.
    if (engine::ScrollView* old = view.get()) old->removeSelf();
    engine::ScrollViewOptions scrollOptions;
    scrollOptions.width = Bw;
    scrollOptions.height = B - T;
    scrollOptions.friction = 1;
    scrollOptions.axis = engine::ScrollAxis::vertical;
    scrollOptions.isBounceEnabled = true;
    auto* fresh = group->add<engine::ScrollView>(runtime.transitions(), runtime.frames(), scrollOptions);
    view = fresh;
    // Called after view is set, so scrollView() already returns the new view inside the callback.
    if (content) content(*fresh, Bw);
}

// Runs when the unrolling ends; only from here on can a touch or parchmentPanel::close roll the
// panel up.
void parchmentPanel::State::startDecor(const std::shared_ptr<State>& self) {
    opened = true;
    if (engine::Group* closeMark = mark.get()) closeMark->isVisible = true;
    std::weak_ptr<State> weak = self;
    // Tied to the root, so the listener ends with it even if stopDecor is never reached.
    decor = runtime.frames().add(
        [weak](const engine::FrameEvent&) {
            if (auto state = weak.lock()) state->scrollFrame();
        },
        root.get());
    engine::ImageObject* roller = bottom.get();
    if (!roller) return;
    roller->isHitTestable = true;
    roller->addTouchListener([weak](engine::TouchEvent& event) {
        auto state = weak.lock();
        if (!state) return false;
        if (event.phase == engine::TouchPhase::began && state->opened && !state->closing) state->close(state);
        return true;
    });
}

void parchmentPanel::State::stopDecor() {
    // Clearing the id afterwards makes a second call harmless.
    if (decor != 0) runtime.frames().remove(decor);
    decor = 0;
}

// Callers check that the panel is opened and not closing. The flags change before any motion
// starts, so a further touch is refused at once.
void parchmentPanel::State::close(const std::shared_ptr<State>& self) {
    closing = true;
    opened = false;
    if (engine::Group* closeMark = mark.get()) closeMark->isVisible = false;
    // Stopped before the roll-up, so the paper and roller pictures keep their last positions while
    // the mask shrinks over them.
    stopDecor();
    engine::Transitions& transitions = runtime.transitions();
    using engine::Property;
    // With B 1000 the mask ends centred on -400 at a fifth of its height. A mask as tall as the
    // paper then shows -500 to -300, the same top strip of 200 that show starts from.
    if (engine::Group* group = paper.get())
        transitions.to(group,
                       motion({{Property::maskY, -B / 2 + stripHeight / 2}, {Property::maskScaleY, stripHeight / B}},
                              rollMs, 0, engine::easing::outBounce));
    // Same duration and easing as the mask, so the roller stays with the paper's lower edge. Its
    // completion is what leads to finish.
    engine::TransitionSpec rollUp = motion({{Property::y, closedY}}, rollMs, 0, engine::easing::outBounce);
    std::weak_ptr<State> weak = self;
    rollUp.onComplete = [weak] {
        if (auto state = weak.lock()) state->finish();
    };
    if (engine::ImageObject* roller = bottom.get()) transitions.to(roller, std::move(rollUp));
}

void parchmentPanel::State::finish() {
    if (finished) return;
    // Set before the handler runs, so isOpen() is already false there.
    finished = true;
    if (engine::ImageObject* roller = bottom.get()) roller->clearTouchListeners();
    if (engine::ImageObject* second = roller2.get()) second->removeSelf();
    if (engine::ScrollView* content = view.get()) content->removeSelf();
    if (engine::Group* group = root.get()) group->removeSelf();
    // Copied first: the handler may well start the next panel.
    std::function<void()> handler = std::move(onFinish);
    // The handler may call show on this same panel. That replaces state_, but the completion
    // callback's locked pointer keeps this State alive until the handler returns.
    if (handler) handler();
}

parchmentPanel::parchmentPanel(engine::Runtime& runtime, parchmentPanelOptions options)
    : runtime_(runtime), options_(std::move(options)) {}

parchmentPanel::~parchmentPanel() {
    if (engine::Group* group = root()) group->removeSelf();
}

// The root is tested too, because removing it with its scene leaves finished false.
bool parchmentPanel::isOpen() const { return state_ && state_->root && !state_->finished; }

// Children are added from back to front: dim, paper, top picture, roller texture, overlay, bottom
// roller. Changing this order changes what covers what.
engine::Group* parchmentPanel::show(engine::Group& parent) {
    if (isOpen()) {
        runtime_.log().line("parchment panel: refused, it is open already");
        return nullptr;
    }
    auto state = std::make_shared<State>(runtime_);
    // Stored before the content is built, so the accessors already work inside the content
    // callback.
    state_ = state;
    state->content = options_.content;
    state->onFinish = options_.onFinish;
    engine::Display& display = runtime_.display();
    engine::Assets& assets = runtime_.assets();
    const auto size = [&assets](const char* path) { return assets.imageSize(path).value_or(engine::ImageSize{}); };
    state->B = size(pergaminhoBaseImage).height;
    state->Bw = size(pergaminhoBaseImage).width;
    state->T = size(pergaminhoTopoImage).height;
    state->R = size(pergaminhoEngrenaImage).height;
    const double B = state->B, T = state->T;
    if (B <= 0) runtime_.log().line("parchment panel: paper picture missing");

    engine::Group* root = display.newGroup(parent);
    root->alpha = 0;
    state->root = root;

    const engine::ScreenSize& screen = runtime_.screen();
    engine::RectShape* dim = display.newRect(*root, 0, 0, screen.width, screen.height);
    dim->fill = {0, 0, 0, 1};
    dim->alpha = dimAlpha;
    // The scene underneath takes no touch while the panel is up; a tap
    // beside the paper closes a panel that asks for it.
    state->closesFromOutside = options_.closesFromOutside;
    std::weak_ptr<State> weakForDim = state;
    // Every touch is taken, whether or not it closes the panel.
    dim->addTouchListener([weakForDim](engine::TouchEvent& event) {
        auto s = weakForDim.lock();
        if (s && s->closesFromOutside && event.phase == engine::TouchPhase::began && s->opened && !s->closing &&
            !s->onPaper({event.x, event.y}))
            s->close(s);
        return true;
    });

    engine::Group* paper = display.newGroup(*root);
    state->paper = paper;
    state->tileA = display.newImage(*paper, pergaminhoBaseImage, 0, 0);
    state->tileB = display.newImage(*paper, pergaminhoBaseImage, 0, B);

    display.newImage(*root, pergaminhoTopoImage, 0, -B / 2 + T / 2 - 30);

    engine::Group* rollers = display.newGroup(*root);
    rollers->y = -B / 2 + T / 2 - 60;
    state->rollers = rollers;
    state->roller1 = display.newImage(*rollers, pergaminhoEngrenaImage, 0, 0);
    if (auto window = assets.mask(pergaminhoEngrenaMaskImage)) rollers->setMask(*window);

    state->overlay = display.newGroup(*root);
    if (options_.closesFromOutside) state->addCloseMark(state);

    // With B 1000, T 200 and no closedOffset, the roller rests at -300 and opens to 430; a
    // closedOffset of 50 makes the rest -250.
    state->closedY = -B / 2 + T + options_.closedOffset;
    state->openY = B / 2 - T / 2 + 30;
    state->bottom = display.newImage(*root, pergaminhoBottomImage, 0, state->closedY);

    if (auto window = assets.mask(pergaminhoMaskImage)) paper->setMask(*window);
    // Moves the mask up so that only the top strip shows: with B 1000 it is centred on -800, and a
    // mask as tall as the paper ends at -300.
    paper->maskY = -B + stripHeight;

    state->buildContentView();

    engine::Transitions& transitions = runtime_.transitions();
    using engine::Property;
    // The fade takes 500 ms and both roll motions wait for it, so the panel counts as open after
    // about 1500 ms.
    transitions.to(root, motion({{Property::alpha, 1.0}}, fadeMs));
    transitions.to(paper, motion({{Property::maskY, 0.0}}, rollMs, fadeMs, engine::easing::outBounce));
    engine::TransitionSpec unroll = motion({{Property::y, state->openY}}, rollMs, fadeMs, engine::easing::outBounce);
    std::weak_ptr<State> weak = state;
    unroll.onComplete = [weak] {
        if (auto s = weak.lock()) s->startDecor(s);
    };
    transitions.to(state->bottom.get(), std::move(unroll));
    return root;
}

bool parchmentPanel::close() {
    // Also false when nothing was shown or the root is gone, so state_ is valid below.
    if (!opened()) return false;
    state_->close(state_);
    return true;
}

void parchmentPanel::rebuildContent() {
    // Works during the opening and closing motions too, as isOpen() covers both.
    if (isOpen()) state_->buildContentView();
}

engine::Group* parchmentPanel::root() const { return state_ ? state_->root.get() : nullptr; }
engine::ScrollView* parchmentPanel::scrollView() const { return state_ ? state_->view.get() : nullptr; }
engine::Group* parchmentPanel::paperGroup() const { return state_ ? state_->paper.get() : nullptr; }
engine::Group* parchmentPanel::overlay() const { return state_ ? state_->overlay.get() : nullptr; }
double parchmentPanel::paperHeight() const { return state_ ? state_->B : 0; }
double parchmentPanel::paperWidth() const { return state_ ? state_->Bw : 0; }
engine::ImageObject* parchmentPanel::paperTile(int which) const {
    if (!state_) return nullptr;
    // Any index other than 0 means the second picture.
    return which == 0 ? state_->tileA.get() : state_->tileB.get();
}
engine::ImageObject* parchmentPanel::rollerImage(int which) const {
    if (!state_) return nullptr;
    return which == 0 ? state_->roller1.get() : state_->roller2.get();
}
engine::ImageObject* parchmentPanel::bottomRoller() const { return state_ ? state_->bottom.get() : nullptr; }
engine::Group* parchmentPanel::closeMark() const { return state_ ? state_->mark.get() : nullptr; }
// The flag alone is not enough: it stays set when the scene removes the root of an open panel.
bool parchmentPanel::opened() const { return state_ && state_->opened && state_->root; }
bool parchmentPanel::closing() const { return state_ && state_->closing && state_->root; }

}  // namespace terco
