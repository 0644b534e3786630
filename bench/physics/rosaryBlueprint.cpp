/*
 * Lays out a rosary chain as plain data: bodies with their outlines, and the points where
 * neighbours are welded. Builder keeps a running edge that each placed part advances, so the order
 * of the calls in rosaryBlueprint is the shape of the chain. The crucifix has to come first, the
 * medal before the loop, and closeLoop last, because it ties whichever part was placed last back
 * to the medal. y grows downwards, so building up subtracts.
 */
#include "rosaryBlueprint.hpp"

namespace bench {
namespace {

using engine::BodyDef;
using engine::BodyType;
using engine::Fixture;
using engine::FixtureBox;
using engine::FixtureCircle;
using engine::FixturePolygon;
using engine::Point;

constexpr double contentWidth = 1080, contentHeight = 1920, overlap = 8, beadSize = 64;

Fixture material(Fixture fixture, double density, double friction, double bounce) {
    fixture.density = density;
    fixture.friction = friction;
    fixture.bounce = bounce;
    return fixture;
}

Fixture polygon(std::vector<Point> points, double density) {
    return material(Fixture{FixturePolygon{std::move(points)}}, density, 0, 0);
}

// Box2D polygons must be convex, so the cross is cut into a small centre triangle and four arms,
// in coordinates around the body's own origin.
std::vector<Fixture> crucifixFixtures() {
    return {polygon({{-21, 19}, {-21, -21}, {19, -21}}, 35),
            polygon({{20, -242}, {17, -94}, {-23, -57}, {-25, -242}, {-2, -251}}, 35),
            polygon({{-177, -93}, {-24, -96}, {-23, -57}, {-179, -52}}, 35),
            polygon({{18, -58}, {17, -94}, {169, -94}, {170, -56}}, 35),
            polygon({{18, 227}, {-26, 228}, {-23, -57}, {17, -94}}, 35)};
}

ChainPart staticBox(double x, double y, double w, double h) {
    ChainPart part{BodyDef{}, w, h};
    part.body.type = BodyType::staticBody;
    part.body.x = x;
    part.body.y = y;
    part.body.fixtures = {material(Fixture{FixtureBox{w, h}}, 1, 0.5, 0)};
    return part;
}

ChainPart board() {
    ChainPart part{BodyDef{}, 940, 390};
    part.body.type = BodyType::staticBody;
    part.body.x = 540;
    part.body.y = 390 / 2.0 + 100;
    // Two pieces sharing the edge from (-5, -344.5) to (458, -255.5): the whole outline has ten
    // corners, and Box2D's default limit is eight per polygon.
    part.body.fixtures = {
        polygon({{-467, -271.5}, {-437, -314.5}, {-384.23, -330.58}, {-5, -344.5}, {458, -255.5}, {458, -7.5},
                 {-3, 42.5}, {-463, 0.5}}, 2),
        polygon({{458, -255.5}, {-5, -344.5}, {389, -330.5}, {437, -307.5}}, 2)};
    return part;
}

// Places parts the way the scene's chain builder does: a running edge moves
// up, down, left or right, each part overlapping the last by 8 units and
// welded to it 8 units below the last part's top edge.
class Builder {
public:
    Builder(RosaryBlueprint& out, double linkWidth, double linkHeight)
        : out_(out), linkWidth_(linkWidth), linkHeight_(linkHeight) {}

    // Appended directly, since place() needs an earlier part to weld to. The centre lands at 1920
    // - 232 + 10 = 1698 and yr_ at 1458, exactly the top edge (1698 - 240).
    void crucifix() {
        const double h = 480;
        ChainPart part{BodyDef{}, 350, h};
        part.body.x = 540;
        part.body.y = contentHeight - (h / 2 - overlap) + 10;
        part.body.fixtures = crucifixFixtures();
        out_.parts.push_back(part);
        x_ = 540;
        yr_ = contentHeight - (h - overlap) + 10;
    }
    void linksUp(int count, double bounce) {
        for (int i = 0; i < count; ++i) up(link(0, bounce));
    }
    void linksDown(int count) {
        for (int i = 0; i < count; ++i) down(link(0, 0));
    }
    void linksLeft(int count) {
        for (int i = 0; i < count; ++i) left(link(-90, 0), overlap);
    }
    void linksRight(int count) {
        for (int i = 0; i < count; ++i) right(link(90, 0));
    }
    void beadUp(double density, double friction) { up(bead(density, friction)); }
    void beadDown() { down(bead(8, 0.5)); }
    void beadLeft(double keep) { left(bead(8, 0.5), keep); }
    void beadRight() { right(bead(8, 0.5)); }
    void medal() {
        ChainPart part{BodyDef{}, 80, 90};
        part.body.type = BodyType::staticBody;
        part.body.fixtures = {polygon({{0, 45}, {-40, -45}, {40, -45}}, 10)};
        up(part);
        // Taken after up() has appended the medal; closeLoop needs the index once the loop's parts
        // have followed.
        medal_ = static_cast<int>(out_.parts.size()) - 1;
    }
    void startLoop() { xr_ = 540 - 25; }
    // place() welds a part only to the one before it, so the ring stays open until this extra
    // weld, 4 units below the medal's top edge.
    void closeLoop() {
        const ChainPart& m = out_.parts[medal_];
        out_.welds.push_back({medal_, static_cast<int>(out_.parts.size()) - 1, m.body.x + 20,
                              m.body.y - (m.height / 2 - 4)});
    }

private:
    // Width and height are the outline on screen, which moves the running edge; the fixture keeps
    // the upright size because the body's rotation turns it. A 12 x 22 link counts as 22 x 12 when
    // turned.
    ChainPart link(double rotation, double bounce) {
        const bool turned = rotation != 0;
        ChainPart part{BodyDef{}, turned ? linkHeight_ : linkWidth_, turned ? linkWidth_ : linkHeight_};
        part.body.rotation = rotation;
        part.body.fixtures = {material(Fixture{FixtureBox{linkWidth_, linkHeight_}}, 15, 0.1, bounce)};
        return part;
    }
    ChainPart bead(double density, double friction) {
        ChainPart part{BodyDef{}, beadSize, beadSize};
        part.body.gravityScale = 0.98;
        part.body.fixtures = {material(Fixture{FixtureCircle{beadSize / 2}}, density, friction, 0)};
        return part;
    }
    // From an edge at 1458, a link 22 high is centred at 1455 and leaves yr_ at 1444, its own top:
    // an advance of 14.
    void up(ChainPart part) {
        part.body.x = x_;
        part.body.y = yr_ - (part.height / 2 - overlap);
        yr_ -= part.height - overlap;
        place(part);
    }
    void down(ChainPart part) {
        part.body.x = x_;
        part.body.y = yr_ + (part.height / 2 - overlap);
        yr_ += part.height - overlap;
        place(part);
    }
    // With a keep of 8 the edge ends on the part's left side and the next part overlaps it; with 0
    // it ends 8 units further, so the next part just touches.
    void left(ChainPart part, double keep) {
        part.body.x = xr_ - (part.width / 2 - overlap);
        part.body.y = yr_;
        xr_ -= part.width - keep;
        place(part);
    }
    void right(ChainPart part) {
        part.body.x = xr_ + (part.width / 2 - overlap);
        part.body.y = yr_;
        xr_ += part.width - overlap;
        place(part);
    }
    void place(const ChainPart& part) {
        // A reference into parts: the weld must be worked out before push_back, which may move the
        // elements.
        const ChainPart& previous = out_.parts.back();
        const int index = static_cast<int>(out_.parts.size());
        out_.welds.push_back({index - 1, index, previous.body.x, previous.body.y - (previous.height / 2 - overlap)});
        out_.parts.push_back(part);
        x_ = part.body.x;
    }

    RosaryBlueprint& out_;
    double linkWidth_, linkHeight_;
    double x_ = 540, xr_ = 540, yr_ = 0;
    int medal_ = 0;
};

}  // namespace

RosaryBlueprint rosaryBlueprint(double linkWidth, double linkHeight) {
    RosaryBlueprint out;
    // The walls reach from -1920 to 1920 because the loop rises far above the screen: with default
    // links, its first row is at 760 and its top row at -1480.
    out.obstacles = {staticBox(540, contentHeight, contentWidth, 40), staticBox(-15, 0, 30, 2 * contentHeight),
                     staticBox(contentWidth + 10, 0, 30, 2 * contentHeight), board()};
    Builder build(out, linkWidth, linkHeight);
    build.crucifix();
    build.linksUp(4, 0.1);
    for (int i = 0; i < 5; ++i) {
        build.beadUp(5, 0.1);
        build.linksUp(4, 0.1);
    }
    build.medal();
    build.startLoop();
    for (int i = 0; i < 3; ++i) {
        build.linksLeft(4);
        build.beadLeft(0);
    }
    for (int i = 0; i < 20; ++i) {
        build.linksUp(4, 0);
        build.beadUp(8, 0.5);
    }
    for (int i = 0; i < 8; ++i) {
        build.linksRight(4);
        if (i < 7) build.beadRight();
    }
    // Each bead with its four links moves 56 + 4 x 14 = 112 units at the default size, so twenty
    // sets down cancel the twenty up and the last row returns to the first row's height.
    for (int i = 0; i < 20; ++i) {
        build.beadDown();
        build.linksDown(4);
    }
    for (int i = 0; i < 4; ++i) {
        build.beadLeft(overlap);
        build.linksLeft(4);
    }
    build.closeLoop();
    return out;
}

}  // namespace bench
