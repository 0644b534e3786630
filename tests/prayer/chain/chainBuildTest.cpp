// The chain as built, before the world has moved it: counts, colours,
// joints, pictures and the building positions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chainHarness.hpp"
#include "engine/display/image.hpp"

namespace terco {
namespace {

// A stretch of beads of one colour; first and last are both included.
struct Run {
    int first, last;
    std::string colour;
};

// What one kind of chain must look like once built. "objects" counts the crucifix, medal, links
// and beads together, while "beads" counts just the numbered ones.
struct KindCase {
    std::string name;
    int tipoTerco;
    std::size_t objects, beads;
    engine::JointKind joint;
    bool isMedalStatic;
    std::vector<Run> colours;  // bead numbers, from 1
};

class ChainKinds : public ::testing::TestWithParam<KindCase> {};

// A bead that no run covers gives "?", which matches no colour used here, so a gap in a table
// fails the test instead of passing unseen.
std::string colourOf(const std::vector<Run>& runs, int n) {
    for (const Run& run : runs)
        if (n >= run.first && n <= run.last) return run.colour;
    return "?";
}

TEST_P(ChainKinds, CountsJointsAndColours) {
    const KindCase& c = GetParam();
    testing::ChainHarness h(c.tipoTerco);
    gameUI& ui = h.build();

    ASSERT_EQ(ui.chain().size(), c.objects);
    ASSERT_EQ(ui.beadCount(), c.beads);
    // For the rosary, 304 joints tie objects 1 to 304 into the chain and one more closes the loop,
    // which makes 305.
    EXPECT_EQ(ui.joints().size(), c.objects);  // one per object after the crucifix, and the closing one
    for (const engine::Joint& joint : ui.joints()) {
        EXPECT_TRUE(joint.isValid());
        EXPECT_EQ(joint.kind(), c.joint);
    }
    for (int n = 1; n <= static_cast<int>(c.beads); ++n) {
        ChainObject* bead = ui.bead(n);
        ASSERT_NE(bead, nullptr);
        EXPECT_EQ(bead->conta, colourOf(c.colours, n)) << "bead " << n;
        ASSERT_TRUE(bead->anima);
        EXPECT_EQ(bead->anima->action(), bead->conta);
        EXPECT_EQ(bead->body.type(), engine::BodyType::dynamicBody);
    }
    // Bead numbers run from 1 to the count; on either side of that range the answer is null.
    EXPECT_EQ(ui.bead(0), nullptr);
    EXPECT_EQ(ui.bead(static_cast<int>(c.beads) + 1), nullptr);

    std::size_t beadsInChain = 0;
    for (const ChainObject& object : ui.chain()) {
        EXPECT_TRUE(object.body.isValid());
        // A colour and an animation go together: links, medal and crucifix have neither. That is
        // why counting non-empty colours gives the number of beads.
        EXPECT_EQ(object.conta.empty(), !object.anima);
        beadsInChain += !object.conta.empty();
    }
    EXPECT_EQ(beadsInChain, c.beads);
    EXPECT_EQ(ui.crucifix().body.type(), engine::BodyType::dynamicBody);
    EXPECT_EQ(ui.medal().body.type(),
              c.isMedalStatic ? engine::BodyType::staticBody : engine::BodyType::dynamicBody);
    // The scatter ends with the last bead, 10 ms for each place along the chain: the rosary's bead
    // 59 is at place 300, so 3000 ms.
    EXPECT_EQ(ui.endScatterMs(), 10.0 * ui.placeOfBead(static_cast<int>(c.beads)));
}

// The runs of each kind cover its beads from 1 to the last without a gap. In "mercy" the colour
// changes inside a group of ten, from white at bead 32 to red at bead 33. "crown" alone uses pivot
// joints and a medal that is free to move. The names become part of the test names, so they must
// be plain alphanumeric words and differ from one another.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ChainKinds,
    ::testing::Values(
        KindCase{"rosary", 1, 305, 59, engine::JointKind::weld, true,
                 {{1, 1, "red"}, {2, 4, "yellow"}, {5, 5, "red"}, {6, 15, "yellow"}, {16, 16, "red"},
                  {17, 26, "yellow"}, {27, 27, "red"}, {28, 37, "yellow"}, {38, 38, "red"},
                  {39, 48, "yellow"}, {49, 49, "red"}, {50, 59, "yellow"}}},
        KindCase{"mercy", 2, 305, 59, engine::JointKind::weld, true,
                 {{1, 1, "blue"}, {2, 4, "white"}, {5, 5, "blue"}, {6, 15, "white"}, {16, 16, "blue"},
                  {17, 26, "white"}, {27, 27, "blue"}, {28, 32, "white"}, {33, 37, "red"}, {38, 38, "blue"},
                  {39, 48, "red"}, {49, 49, "blue"}, {50, 59, "red"}}},
        KindCase{"crown", 3, 115, 15, engine::JointKind::pivot, false,
                 {{1, 1, "red"}, {2, 5, "blueDark"}, {6, 6, "red"}, {7, 10, "blueDark"}, {11, 11, "red"},
                  {12, 15, "blueDark"}}},
        KindCase{"liberation", 4, 291, 54, engine::JointKind::weld, true,
                 {{1, 10, "white"}, {11, 11, "red"}, {12, 21, "white"}, {22, 22, "red"}, {23, 32, "white"},
                  {33, 33, "red"}, {34, 43, "white"}, {44, 44, "red"}, {45, 54, "white"}}}),
    [](const auto& info) { return info.param.name; });

// Within every run of links the pictures alternate, starting again with the
// first picture after each bead, the crucifix and the medal.
TEST(ChainBuild, LinkPicturesAlternateWithinEveryRun) {
    for (int kind : {1, 3, 4}) {
        testing::ChainHarness h(kind);
        gameUI& ui = h.build();
        int k = 0;
        // Starts after the crucifix at place 0, so the count is already at zero for the first
        // link.
        for (std::size_t place = 1; place < ui.chain().size(); ++place) {
            const ChainObject& object = ui.chain()[place];
            // The cast gives null for a view that is not an image; such an object counts as a
            // break between runs, like any image whose path lacks "corrente".
            const auto* image = dynamic_cast<const engine::ImageObject*>(object.view.get());
            const bool isLink = image && image->path.find("corrente") != std::string::npos;
            if (!isLink) {
                k = 0;
                continue;
            }
            // Link 0 of a run expects picture 1, link 1 picture 2 and link 2 picture 1 again.
            const std::string expected = "corrente" + std::to_string(k % 2 + 1) + ".png";
            EXPECT_NE(image->path.find(expected), std::string::npos) << "kind " << kind << " place " << place;
            ++k;
        }
    }
}

struct Spot {
    std::string what;
    int place;
    double x, y, rotation;
};

// Where the building rules put the rosary's objects: the crucifix on the
// bottom edge, the medal above five beads and their links, the loop's left
// side 384 units left of its start, its right side at 1035, its top row
// 2400 units above the medal's top edge and the last link back near the
// medal.
TEST(ChainBuild, RosaryObjectsStartWhereTheRulesPutThem) {
    testing::ChainHarness h(1);
    gameUI& ui = h.build();
    // Coordinates are centres, and y falls going up. A link takes 16 units of the chain and a bead
    // 56, so four links and a bead make 120. The first bead comes after four links, at 1428 - 64 =
    // 1364, less 24 to its centre. The medal comes after five such groups and four links: 1428 -
    // 600 - 64 = 764, less 42. The left side runs from place 46 to 145, twenty groups of 120,
    // which gives the 2400.
    const std::vector<Spot> spots{
        {"crucifix", 0, 540, 1920 - (510 / 2.0 - 8) + 10, 0},
        {"first link", 1, 540, 1428 - 4, 0},
        {"first bead", 5, 540, 1364 - 24, 0},
        {"medal", 30, 540, 764 - 42, 0},
        {"first loop link", 31, 515 - 4, 672, -90},
        {"first loop bead", 35, 451 - 24, 672, 0},
        {"first left-side link", 46, 131, 672 - 4, 0},
        {"first top link", 146, 131 + 4, 672 - 2400, 90},
        {"first right-side bead", 185, 1035, 672 - 2400 + 24, 0},
        {"last bead", 300, 1035 - 3 * 120 - 24, 672, 0},
        {"last link", 304, 555 + 16 - 4, 672, -90},
    };
    for (const Spot& spot : spots) {
        const engine::Body body = ui.chain()[spot.place].body;
        EXPECT_NEAR(body.position().x, spot.x, 0.01) << spot.what;
        EXPECT_NEAR(body.position().y, spot.y, 0.01) << spot.what;
        EXPECT_NEAR(body.rotation(), spot.rotation, 0.01) << spot.what;
    }
    EXPECT_EQ(ui.placeOfBead(59), 300);
    EXPECT_EQ(ui.endScatterMs(), 3000);
}

// The crucifix is at 1653, against 1683 for the rosary. As y grows downwards, the smaller value is
// the higher one.
TEST(ChainBuild, CrownCrucifixSitsThirtyHigherAndItsLoopBeadsAreTurned) {
    testing::ChainHarness h(3);
    gameUI& ui = h.build();
    EXPECT_NEAR(ui.crucifix().body.position().y, 1920 - (510 / 2.0 - 8) - 20, 0.01);
    // The running y starts as for the rosary: the first link is where the
    // rosary's is.
    EXPECT_NEAR(ui.chain()[1].body.position().y, 1424, 0.01);
    // A sample of bead numbers, not the full list. The red beads 1, 6 and 11 are unturned; among
    // the others the turn depends on where in the loop they are.
    const std::vector<std::pair<int, double>> turns{{1, 0}, {2, -90}, {3, -90}, {4, 0}, {6, 0},
                                                     {7, -90}, {10, -90}, {11, 0}, {13, 0}, {14, 90}, {15, 90}};
    for (const auto& [n, rotation] : turns) EXPECT_NEAR(ui.bead(n)->body.rotation(), rotation, 0.01) << "bead " << n;
}

TEST(ChainBuild, BoundsBoardAndToysSitWhereTheSceneWantsThem) {
    for (int kind : {1, 3}) {
        testing::ChainHarness h(kind);
        gameUI& ui = h.build();
        // The order is fixed: floor, left wall, right wall. The walls are 3840 tall, twice the
        // floor's y of 1920, so they reach well above the screen.
        ASSERT_EQ(ui.bounds().size(), 3u);
        EXPECT_EQ(ui.bounds()[0].view->alpha, 0);
        EXPECT_NEAR(ui.bounds()[0].body.position().y, 1920, 0.01);
        EXPECT_NEAR(ui.bounds()[1].body.position().x, -15, 0.01);
        EXPECT_NEAR(ui.bounds()[2].body.position().x, 1090, 0.01);
        EXPECT_EQ(ui.bounds()[1].view->height(), 3840);
        for (const ChainObject& bound : ui.bounds()) EXPECT_EQ(bound.body.type(), engine::BodyType::staticBody);

        ASSERT_NE(ui.messageBoard(), nullptr);
        EXPECT_NEAR(ui.messageBoard()->y, 690 / 2.0 + 100, 0.01);
        EXPECT_EQ(ui.messageBoardBody().type(), engine::BodyType::staticBody);

        // The crown's toys are fixed side by side at one height; those of the other kind tested
        // here are dynamic, so these are their positions before the world has moved them.
        ASSERT_EQ(ui.toys().size(), 2u);
        const bool isCrown = kind == 3;
        const std::vector<engine::Point> at = isCrown ? std::vector<engine::Point>{{340, 800}, {740, 800}}
                                                      : std::vector<engine::Point>{{240, 600}, {840, 330}};
        for (std::size_t i = 0; i < 2; ++i) {
            const ChainObject& toy = ui.toys()[i];
            EXPECT_NEAR(toy.body.position().x, at[i].x, 0.01);
            EXPECT_NEAR(toy.body.position().y, at[i].y, 0.01);
            EXPECT_EQ(toy.body.type(), isCrown ? engine::BodyType::staticBody : engine::BodyType::dynamicBody);
            const auto* image = dynamic_cast<const engine::ImageObject*>(toy.view.get());
            ASSERT_NE(image, nullptr);
            EXPECT_NE(image->path.find(isCrown ? "botton_coroa" : "botton_rose"), std::string::npos);
        }
    }
}

TEST(ChainBuild, CrownFloorFollowsTheScreenFrame) {
    testing::ChainHarness h(3);
    // Called on a harness whose scene has not been built, because a second buildBounds() changes
    // nothing. The crown's floor lies 50 below the given bottom, 1850 for 1800; the rosary's
    // ignores it and stays at 1920.
    h.ui->buildBounds(1800);
    EXPECT_NEAR(h.ui->bounds()[0].body.position().y, 1850, 0.01);
    testing::ChainHarness rosary(1);
    rosary.ui->buildBounds(1800);
    EXPECT_NEAR(rosary.ui->bounds()[0].body.position().y, 1920, 0.01);
}

// Toys, then the chain in building order, end up on top of the layer.
TEST(ChainBuild, RaiseAllPutsToysThenTheChainOnTop) {
    testing::ChainHarness h(1);
    gameUI& ui = h.build();
    // Without this extra child the chain might already be on top, and raiseAll() would have
    // nothing to prove.
    h.layer->add<engine::Group>();  // something built later, e.g. the tools panel
    ui.raiseAll();
    // Later children are drawn over earlier ones, so positions are counted back from the end. With
    // 305 chain objects the crucifix is at total - 305 and the toys at total - 307 and total -
    // 306.
    const std::size_t total = h.layer->numChildren();
    const std::size_t objects = ui.chain().size();
    for (std::size_t place = 0; place < objects; ++place)
        EXPECT_EQ(h.layer->child(total - objects + place), ui.chain()[place].view.get()) << place;
    EXPECT_EQ(h.layer->child(total - objects - 2), ui.toys()[0].view.get());
    EXPECT_EQ(h.layer->child(total - objects - 1), ui.toys()[1].view.get());
}

// Each build step is called again on a finished scene. Equal body and joint counts show that
// nothing was duplicated in the world.
TEST(ChainBuild, BuildingTwiceAddsNothing) {
    testing::ChainHarness h(1);
    gameUI& ui = h.build();
    const std::size_t bodies = h.world->bodyCount(), joints = h.world->jointCount();
    ui.buildBounds();
    ui.buildChain(h.crucifixAnimation->show());
    ui.buildRoses({});
    // Arguments that differ from the first build: had the board been built or moved again, its x
    // would no longer be 540.
    ui.buildMessageBoard(0, 0);
    EXPECT_EQ(h.world->bodyCount(), bodies);
    EXPECT_EQ(h.world->jointCount(), joints);
    EXPECT_NEAR(ui.messageBoard()->x, 540, 0.01);
}

}  // namespace
}  // namespace terco
