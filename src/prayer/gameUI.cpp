/*
 * Lays out the static bounds, the message board and the toys of a prayer scene, then lights,
 * marks, drags and scatters the beads of a finished chain. Callers number beads from 1; the number
 * goes through beads_, which holds places in chain_, the list that beads share with the links, the
 * crucifix and the medal. Bounds, board and toys are built once, and a repeated call leaves them
 * as they are. The chain has to be built before the bead and medal calls find anything to act on.
 */
#include "prayer/gameUI.hpp"

namespace terco {
namespace {

constexpr const char* floorImage = "assets/base.png";
constexpr const char* wallImage = "assets/baseLR.png";
constexpr const char* boardImage = "assets/message.png";
constexpr const char* roseImage = "assets/botton_rose.png";
constexpr const char* crownImage = "assets/botton_coroa.png";

engine::BodyDef staticBox(double w, double h, double friction) {
    engine::BodyDef def;
    def.type = engine::BodyType::staticBody;
    engine::Fixture box{engine::FixtureBox{w, h}};
    box.friction = friction;
    def.fixtures = {box};
    return def;
}

}  // namespace

gameUI::gameUI(engine::Runtime& runtime, engine::PhysicsWorld& world, engine::Group& layer, const ChainValues& values)
    : runtime_(runtime), world_(world), layer_(layer), values_(values), shapes_(dataPhysic::physicsData(1)) {}

// The touch listeners reach this object; the views may outlive it.
gameUI::~gameUI() {
    // In the chain, buildCrucifix gives place 0 a listener that captures this object, so that one
    // has to be cleared here.
    if (!chain_.empty())
        if (engine::DisplayObject* view = chain_.front().view.get()) view->clearTouchListeners();
    for (ChainObject& toy : toys_)
        if (engine::DisplayObject* view = toy.view.get()) view->clearTouchListeners();
}

// The two offsets cancel out: with floorOnFrameBottom set the floor lands at (1920 -
// floorBelowFrame) + floorBelowFrame = 1920, the same y as without it.
void gameUI::buildBounds() { buildBounds(contentHeight - values_.floorBelowFrame); }

void gameUI::buildBounds(double frameBottom) {
    if (!bounds_.empty()) return;
    engine::Display& display = runtime_.display();
    engine::ImageObject* floor = display.newImage(layer_, floorImage);
    floor->alpha = 0;
    floor->x = contentWidth / 2;
    floor->y = values_.floorOnFrameBottom ? frameBottom + values_.floorBelowFrame : contentHeight;
    bounds_.push_back({floor, world_.attach(*floor, staticBox(floor->width(), floor->height(), 0.5)), {}, {}});
    for (double x : {-15.0, contentWidth + 10}) {
        engine::ImageObject* wall = display.newImage(layer_, wallImage);
        // Centred on y 0, a wall of 3840 units reaches from -1920 to 1920, so it also holds in
        // bodies thrown a full content height above the top edge.
        wall->setHeight(2 * contentHeight);
        // Just outside the phone's columns; a wider screen would show them as
        // dark pillars in the picture, so, like the floor, they are only felt.
        wall->alpha = 0;
        wall->x = x;
        wall->y = 0;
        bounds_.push_back({wall, world_.attach(*wall, staticBox(wall->width(), wall->height(), 0.5)), {}, {}});
    }
}

engine::DisplayObject& gameUI::buildMessageBoard(double x, double y) {
    // A second call keeps the first position and ignores the new x and y.
    if (engine::DisplayObject* existing = board_.get()) return *existing;
    engine::ImageObject* board = runtime_.display().newImage(layer_, boardImage, x, y);
    engine::BodyDef def;
    def.type = engine::BodyType::staticBody;
    def.fixtures = shapes_.get("message");
    boardBody_ = world_.attach(*board, def);
    board_ = board;
    return *board;
}

void gameUI::buildRoses(std::function<void(bool held)> onRoseHeld) {
    if (!toys_.empty()) return;
    onRoseHeld_ = std::move(onRoseHeld);
    toys_.reserve(2);
    if (values_.toys == ChainToys::crowns) {
        addToy(crownImage, "buttonRose", 340, 800, false);
        addToy(crownImage, "buttonRoseDir", 740, 800, false);
    } else {
        addToy(roseImage, "buttonRose", 240, 600, true);
        addToy(roseImage, "buttonRoseDir", 840, 330, true);
    }
}

void gameUI::addToy(const std::string& image, const std::string& shape, double x, double y, bool isDraggable) {
    engine::ImageObject* view = runtime_.display().newImage(layer_, image, x, y);
    engine::BodyDef def;
    def.type = isDraggable ? engine::BodyType::dynamicBody : engine::BodyType::staticBody;
    def.fixtures = shapes_.get(shape);
    toys_.push_back({view, world_.attach(*view, def), {}, {}});
    if (!isDraggable) return;
    // The listener keeps an index because a reference into toys_ would dangle if the vector ever
    // reallocated.
    const std::size_t index = toys_.size() - 1;
    view->addTouchListener([this, index](engine::TouchEvent& event) {
        const bool isEnding = event.phase == engine::TouchPhase::ended || event.phase == engine::TouchPhase::cancelled;
        // Runs for each phase that reaches the listener, so the callback can hear true many times
        // during one touch, and false on a cancelled touch as well as an ended one.
        if (onRoseHeld_) onRoseHeld_(!isEnding);
        DragOptions options;
        options.maxForce = 10000;
        options.frequency = 1000;
        options.dampingRatio = 1;
        options.stop = true;
        options.limiteTop = 750;
        return dragBody(toys_[index], event, options);
    });
}

bool gameUI::dragBody(ChainObject& object, const engine::TouchEvent& event, const DragOptions& options) {
    engine::DisplayObject* view = object.view.get();
    if (!view) return true;
    auto& drag = drags_[view];
    // The map key is a bare address, which a later object could reuse, and an object may be given
    // another body. Comparing bodies replaces a stale drag state instead of pulling the wrong
    // body.
    if (!drag || !(drag->body() == object.body))
        drag = std::make_unique<terco::dragBody>(runtime_, world_, object.body, *view);
    return (*drag)(event, options);
}

// Looks up without inserting. An object whose view is gone gives a null key, which dragBody never
// stores, so the answer is nullptr.
const terco::dragBody* gameUI::dragOf(const ChainObject& object) const {
    const auto found = drags_.find(object.view.get());
    return found == drags_.end() ? nullptr : found->second.get();
}

void gameUI::lightBead(int n) {
    if (ChainObject* b = bead(n); b && b->anima) b->anima->acao();
}

// Bead n itself stays as it is: with n = 3, beads 4 and up go back to normal, and n = 0 resets
// them all.
void gameUI::unlightAfter(int n) {
    for (std::size_t i = 0; i < beads_.size(); ++i)
        if (static_cast<int>(i) + 1 > n && chain_[beads_[i]].anima) chain_[beads_[i]].anima->normal();
}

void gameUI::markBead(int n) {
    ChainObject* b = bead(n);
    auto* group = b ? dynamic_cast<engine::Group*>(b->view.get()) : nullptr;
    if (!group) {
        hideMark();
        return;
    }
    engine::DisplayObject* mark = mark_.get();
    // Marking the same bead again must not restart the closing-in animation. After hideMark the
    // number is 0, so the same bead can be marked afresh.
    if (n == markedBead_ && mark && mark->isVisible) return;
    markedBead_ = n;
    medalMarked_ = false;
    placeMark(*group, 1, 0, false);
}

void gameUI::markMedal() {
    // Before the medal is built, medal() returns the placeholder with no view, the cast gives null
    // and the ring is hidden.
    auto* group = dynamic_cast<engine::Group*>(medal().view.get());
    if (!group) {
        hideMark();
        return;
    }
    engine::DisplayObject* mark = mark_.get();
    if (medalMarked_ && mark && mark->isVisible) return;
    markedBead_ = 0;
    medalMarked_ = true;
    placeMark(*group, medalMarkScale, -medalMarkRise, true);
}

void gameUI::hideMark() {
    if (engine::DisplayObject* mark = mark_.get()) mark->isVisible = false;
    markedBead_ = 0;
    medalMarked_ = false;
}

// One ring serves every bead and the medal: it is moved from group to group, and made anew only
// when the group it was in took it away.
void gameUI::placeMark(engine::Group& group, double scale, double y, bool behind) {
    engine::DisplayObject* mark = mark_.get();
    if (!mark) {
        mark = runtime_.display().newImage(group, beadMarkImage);
        mark->id = "beadMark";
        mark_ = mark;
    } else {
        group.adopt(mark);
    }
    if (behind) mark->toBack();
    mark->isVisible = true;
    mark->x = 0;
    mark->y = y;
    // A ring that closes in on its bead draws the eye to where it went.
    engine::Transitions& transitions = runtime_.transitions();
    // A ring moved before it has finished arriving still has a running transition, which would go
    // on writing the scale and alpha set below.
    transitions.cancelTarget(mark);
    // On the medal, with scale 1.2, the ring starts at 1.92 and shrinks to 1.2 as it fades in.
    mark->xScale = mark->yScale = 1.6 * scale;
    mark->alpha = 0;
    engine::TransitionSpec spec;
    spec.to = {{engine::Property::xScale, scale}, {engine::Property::yScale, scale}, {engine::Property::alpha, 1}};
    spec.time = markArrivalMs;
    spec.easing = engine::easing::outCubic;
    transitions.to(mark, std::move(spec));
}

void gameUI::kick() {
    if (chain_.empty()) return;
    engine::Body body = chain_.front().body;
    const engine::Point at = body.position();
    body.applyLinearImpulse(0, -kickImpulse, at.x, at.y);
}

void gameUI::releaseMedal() {
    // Place 0 belongs to the crucifix, so a medalPlace_ of 0 means that no medal has been built.
    if (chain_.size() > medalPlace_ && medalPlace_ > 0) chain_[medalPlace_].body.setType(engine::BodyType::dynamicBody);
}

void gameUI::endScatter() {
    boardBody_.remove();
    releaseMedal();
    for (std::size_t place : beads_) {
        const ChainObject& object = chain_[place];
        engine::Body body = object.body;
        std::shared_ptr<contaAnima> anima = object.anima;
        const std::string end = object.conta + "Fim";
        // The delay follows the chain place, not the bead number, so links count too: beads at
        // places 12 and 15 go at 120 and 150 ms. The callback holds its own copies and never
        // touches this object, so the scatter can outlast it, while each timer still ends with its
        // bead's view.
        runtime_.timers().after(
            scatterEveryMs * static_cast<double>(place),
            [body, anima, end]() mutable {
                if (anima) anima->play(end);
                const engine::Point at = body.position();
                body.applyLinearImpulse(0, -scatterImpulse, at.x, at.y);
            },
            object.view.get());
    }
}

double gameUI::endScatterMs() const {
    // Places in beads_ only rise, because append adds at the end of the chain, so the last one has
    // the longest delay. This is when the last bead is thrown, not when it comes to rest.
    return beads_.empty() ? 0 : scatterEveryMs * static_cast<double>(beads_.back());
}

void gameUI::raiseAll() {
    // Each toFront goes above the one before, so the toys end up under the whole chain and the
    // object built last lies on top.
    for (ChainObject& toy : toys_)
        if (engine::DisplayObject* view = toy.view.get()) view->toFront();
    for (ChainObject& object : chain_)
        if (engine::DisplayObject* view = object.view.get()) view->toFront();
}

ChainObject* gameUI::bead(int n) {
    if (n < 1 || n > static_cast<int>(beads_.size())) return nullptr;
    // The pointer leads into chain_ and is good only as long as that vector does not reallocate.
    return &chain_[beads_[n - 1]];
}

int gameUI::placeOfBead(int n) const {
    if (n < 1 || n > static_cast<int>(beads_.size())) return -1;
    return static_cast<int>(beads_[n - 1]);
}

// Without a chain the caller gets the shared none_, so its view has to be tested before use, and
// nothing should be written to it.
ChainObject& gameUI::crucifix() { return chain_.empty() ? none_ : chain_.front(); }
ChainObject& gameUI::medal() { return chain_.size() > medalPlace_ && medalPlace_ > 0 ? chain_[medalPlace_] : none_; }
engine::DisplayObject* gameUI::messageBoard() { return board_.get(); }

// Toys whose view is gone are skipped, so a position in this list need not match the one in toys_.
std::vector<engine::DisplayObject*> gameUI::roses() {
    std::vector<engine::DisplayObject*> views;
    for (ChainObject& toy : toys_)
        if (engine::DisplayObject* view = toy.view.get()) views.push_back(view);
    return views;
}

}  // namespace terco
