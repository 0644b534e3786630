// Building the chain: the crucifix, the pendant up to the medal and the loop
// that leaves the medal's top edge and comes back to it. A running y (yr)
// holds the top edge of the last object placed going up (its bottom edge
// going down), a running x (xr) its left or right edge going sideways, and
// every object overlaps the one before it by `overlap`.
#include "prayer/gameUI.hpp"

namespace terco {
namespace {

constexpr const char* medalImage = "assets/salve.png";
constexpr double linkWidths[] = {14, 6};  // the pictures' sizes, for a missing file
constexpr double linkLength = 24;
constexpr double beadSize = 64;
constexpr double medalSize = 100;

// Even k gives picture 1 and odd k picture 2, the same parity that picks the fallback width from
// linkWidths in addLinks.
std::string linkImage(int k) { return "assets/corrente" + std::to_string(k % 2 + 1) + ".png"; }

// Exact comparison is enough, because buildChain passes the literals 0, 90 and -90 for links.
bool isQuarterTurn(double rotation) { return rotation == 90 || rotation == -90; }

engine::Fixture material(const ChainMaterial& m, std::variant<engine::FixtureBox, engine::FixtureCircle,
                                                              engine::FixturePolygon> shape) {
    engine::Fixture fixture{std::move(shape)};
    fixture.density = m.density;
    fixture.friction = m.friction;
    fixture.bounce = m.bounce;
    return fixture;
}

double orDefault(double value, double fallback) { return value > 0 ? value : fallback; }

}  // namespace

// Every chain object passes through here. Its place is its index in both chain_ and extents_, so
// the two are pushed together, and before the joint is made, since joinToPrevious reads both. The
// crucifix, at place 0, has nothing to be held to. The damping of `def` is overwritten with the
// kind's values.
std::size_t gameUI::append(engine::DisplayObject* view, Extent extent, engine::BodyDef def, std::string conta,
                           std::shared_ptr<contaAnima> anima) {
    def.linearDamping = values_.linearDamping;
    def.angularDamping = values_.angularDamping;
    ChainObject object;
    object.view = view;
    object.body = world_.attach(*view, std::move(def));
    object.conta = std::move(conta);
    object.anima = std::move(anima);
    chain_.push_back(std::move(object));
    extents_.push_back(extent);
    if (chain_.size() > 1) joinToPrevious(chain_.size() - 1);
    return chain_.size() - 1;
}

// The anchor lies `overlap` below the previous object's top edge.
void gameUI::joinToPrevious(std::size_t place) {
    const ChainObject& previous = chain_[place - 1];
    const engine::DisplayObject* view = previous.view.get();
    const double x = view ? view->x : 0;
    const double y = view ? view->y - (extents_[place - 1].height / 2 - overlap) : 0;
    join(previous.body, chain_[place].body, x, y);
}

void gameUI::join(engine::Body a, engine::Body b, double x, double y) {
    if (values_.jointKind == ChainJoint::weld) {
        joints_.push_back(world_.weld(a, b, x, y));
        return;
    }
    engine::PivotOptions limited;
    limited.isLimitEnabled = true;
    limited.lowerAngle = values_.pivotLimit.lower;
    limited.upperAngle = values_.pivotLimit.upper;
    joints_.push_back(world_.pivot(a, b, x, y, limited));
}

void gameUI::buildChain(std::unique_ptr<engine::Group> crucifixGroup) {
    if (!chain_.empty()) return;
    chain_.reserve(400);
    Cursor at{contentWidth / 2, contentHeight};
    buildCrucifix(std::move(crucifixGroup), at);

    countdown_ = 0;
    isResetPending_ = true;
    addLinks(at, Heading::up, values_.pendantLeadLinks, values_.pendantLink, 0);
    for (int i = 0; i < values_.pendantBeads; ++i) {
        addBead(at, Heading::up, values_.pendantBead, 0, true);
        addLinks(at, Heading::up, values_.pendantLinksPerBead, values_.pendantLink, 0);
    }
    buildMedal(at);

    countdown_ = values_.loopStartCountdown;
    isResetPending_ = false;
    const int links = values_.loopLinks;
    const ChainMaterial& link = values_.loopLink;
    const ChainMaterial& bead = values_.loopBead;
    const double turned = values_.loopBeadsTurned ? -90 : 0;
    at.xr = contentWidth / 2 - 25;
    for (int i = 0; i < values_.rowA; ++i) {
        addLinks(at, Heading::left, links, link, -90);
        addBead(at, Heading::left, bead, turned, false, true);
    }
    for (int i = 0; i < values_.rowB; ++i) {
        addLinks(at, Heading::up, links, link, 0);
        addBead(at, Heading::up, bead, 0, false);
    }
    for (int i = 0; i < values_.rowC; ++i) {
        addLinks(at, Heading::right, links, link, 90);
        if (i + 1 < values_.rowC) addBead(at, Heading::right, bead, turned, false);
    }
    for (int i = 0; i < values_.rowD; ++i) {
        addBead(at, Heading::down, bead, 0, false);
        addLinks(at, Heading::down, links, link, 0);
    }
    for (int i = 0; i < values_.rowE; ++i) {
        addBead(at, Heading::left, bead, -turned, false);
        addLinks(at, Heading::left, links, link, -90);
    }

    // The loop closes on the medal, a little right of where it left.
    const engine::DisplayObject* medalView = chain_[medalPlace_].view.get();
    if (medalView && chain_.size() - 1 > medalPlace_) {
        const double x = medalView->x + 20;
        const double y = medalView->y - (extents_[medalPlace_].height / 2 - 4);
        join(chain_[medalPlace_].body, chain_.back().body, x, y);
    }
}

void gameUI::buildCrucifix(std::unique_ptr<engine::Group> group, Cursor& at) {
    // An empty group stands in for a missing one, so that place 0 is still taken by the crucifix.
    if (!group) group = std::make_unique<engine::Group>();
    // The crucifix picture gives the height: the glow and the emblem are
    // overlays drawn inside it.
    const double h = group->numChildren() > 0 ? group->child(0)->height() : group->height();
    const double w = group->numChildren() > 0 ? group->child(0)->width() : group->width();
    engine::Group* view = layer_.insert(std::move(group));
    view->x = contentWidth / 2;
    // With h = 400 and no offset, y is 1920 - 192 = 1728 and the bottom edge lies 8 below the
    // content's.
    view->y = contentHeight - (h / 2 - overlap) + values_.crucifixYOffset;
    engine::BodyDef def;
    def.fixtures = shapes_.get("crucifixo");
    append(view, {w, h}, def);
    // For h = 400 this is 1538, 10 below the picture's top edge at 1528, so the first link
    // overlaps the crucifix by 18 instead of 8. The kind's crucifixYOffset does not enter here.
    at.yr = contentHeight - (h - overlap) + 10;

    // The crucifix is looked up on each touch; a reference captured here would point into chain_
    // and could go stale if the vector moved.
    view->addTouchListener([this](engine::TouchEvent& event) {
        DragOptions options;
        options.maxForce = 10000;
        options.frequency = 1000;
        options.dampingRatio = 1;
        options.stop = false;
        options.limiteTop = 0;
        return dragBody(crucifix(), event, options);
    });
}

// In a group of its own, as a bead is, so that the ring of the Hail, Holy
// Queen can ride on it.
void gameUI::buildMedal(Cursor& at) {
    engine::Group* view = runtime_.display().newGroup(layer_);
    view->id = "medal";
    engine::ImageObject* picture = runtime_.display().newImage(*view, medalImage);
    const double w = orDefault(picture->width(), medalSize), h = orDefault(picture->height(), medalSize);
    picture->setWidth(w);
    picture->setHeight(h);
    view->x = at.xr;
    view->y = at.yr - (h / 2 - overlap);
    at.yr -= h - overlap;
    engine::BodyDef def;
    def.type = values_.isMedalStatic ? engine::BodyType::staticBody : engine::BodyType::dynamicBody;
    def.fixtures = shapes_.get("salveRainha");
    medalPlace_ = append(view, {w, h}, def);
}

// k starts at 0 in each run, so every run begins with picture 1; a count of 0 places nothing and
// leaves the cursor alone.
void gameUI::addLinks(Cursor& at, Heading heading, int count, const ChainMaterial& m, double rotation) {
    for (int k = 0; k < count; ++k) {
        engine::ImageObject* view = runtime_.display().newImage(layer_, linkImage(k));
        const double w = orDefault(view->width(), linkWidths[k % 2]), h = orDefault(view->height(), linkLength);
        view->setWidth(w);
        view->setHeight(h);
        view->rotation = rotation;
        // The cursor steps by the size as seen on screen. A 14 by 24 link turned by 90 is 24 wide,
        // so xr moves 24 - 8 = 16.
        const Extent extent = isQuarterTurn(rotation) ? Extent{h, w} : Extent{w, h};
        switch (heading) {
            case Heading::up: view->x = at.xr; view->y = at.yr - (extent.height / 2 - overlap); at.yr -= extent.height - overlap; break;
            case Heading::down: view->x = at.xr; view->y = at.yr + (extent.height / 2 - overlap); at.yr += extent.height - overlap; break;
            case Heading::left: view->x = at.xr - (extent.width / 2 - overlap); view->y = at.yr; at.xr -= extent.width - overlap; break;
            case Heading::right: view->x = at.xr + (extent.width / 2 - overlap); view->y = at.yr; at.xr += extent.width - overlap; break;
        }
        engine::BodyDef def;
        // The box takes the picture's unturned sides, unlike the extent above.
        def.fixtures = {material(m, engine::FixtureBox{w, h})};
        append(view, extent, def);
    }
}

void gameUI::addBead(Cursor& at, Heading heading, const ChainMaterial& m, double rotation, bool isPendant,
                     bool fullWidthStep) {
    const std::string colour = nextColour(isPendant);
    auto anima = std::make_shared<contaAnima>(runtime_.display());
    engine::Group* view = layer_.insert(anima->show(colour));
    const double size = orDefault(view->height(), beadSize);
    view->rotation = rotation;
    // A bead is a ball lit from above left: it looks the same however it turns.
    view->keepsUpright = true;
    switch (heading) {
        case Heading::up: view->x = at.xr; view->y = at.yr - (size / 2 - overlap); at.yr -= size - overlap; break;
        case Heading::down: view->x = at.xr; view->y = at.yr + (size / 2 - overlap); at.yr += size - overlap; break;
        case Heading::left:
            view->x = at.xr - (size / 2 - overlap);
            view->y = at.yr;
            at.xr -= fullWidthStep ? size : size - overlap;
            break;
        case Heading::right: view->x = at.xr + (size / 2 - overlap); view->y = at.yr; at.xr += size - overlap; break;
    }
    engine::BodyDef def;
    def.gravityScale = values_.beadGravityScale;
    def.fixtures = {material(m, engine::FixtureCircle{size / 2})};
    beads_.push_back(append(view, {size, size}, def, colour, std::move(anima)));
}

// A countdown decides: a reset pending or a countdown run out gives a large
// bead and starts the next run.
std::string gameUI::nextColour(bool isPendant) {
    // A run of 3 gives large, small, small, small, large: the countdown goes 3, 2, 1, 0 and the
    // bead that finds 0 is large again.
    if (isResetPending_ || countdown_ == 0) {
        isResetPending_ = false;
        countdown_ = isPendant ? values_.pendantRun : values_.loopRun;
        return values_.large;
    }
    --countdown_;
    // smallBeads_ counts the small beads already given, those of the pendant included and large
    // ones not. With smallLateAfter 3 the fourth small bead is the first late one; a negative
    // value turns the late colour off.
    const bool isLate = values_.smallLateAfter >= 0 && smallBeads_ >= values_.smallLateAfter;
    ++smallBeads_;
    return isLate ? values_.smallLate : values_.small;
}

}  // namespace terco
