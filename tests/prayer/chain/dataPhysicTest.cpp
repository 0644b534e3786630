/*
 * Checks the table of physics shapes: a table is made for a scale, then asked by shape name for
 * its fixtures, or by name and number for a fixture's id. The tests go through the material and
 * filter of the listed shapes, then names and numbers the table does not hold, and last the
 * coordinates at three scales. Fixture numbers count from 1, while the list of fixtures is indexed
 * from 0.
 */
#include "prayer/dataPhysic.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace terco {
namespace {

// An empty id is an expected value here: crucifixo and salveRainha have none.
struct ShapeCase {
    std::string name;
    std::size_t fixtures;
    std::string id;
    double density;
};

TEST(DataPhysic, TableHoldsEveryShapeWithItsMaterial) {
    const dataPhysic table = dataPhysic::physicsData();
    const std::vector<ShapeCase> cases{{"crucifixo", 5, "", 35},
                                       {"buttonRose", 1, "buttonRose", 15},
                                       {"buttonRoseDir", 1, "buttonRoseDir", 5},
                                       {"salveRainha", 1, "", 10},
                                       {"message", 2, "message", 2}};
    for (const ShapeCase& c : cases) {
        const auto& fixtures = table.get(c.name);
        ASSERT_EQ(fixtures.size(), c.fixtures) << c.name;
        for (std::size_t n = 1; n <= fixtures.size(); ++n) {
            const engine::Fixture& f = fixtures[n - 1];
            EXPECT_EQ(table.getFixtureId(c.name, static_cast<int>(n)), c.id) << c.name;
            EXPECT_EQ(f.density, c.density) << c.name;
            EXPECT_EQ(f.friction, 0) << c.name;
            EXPECT_EQ(f.bounce, 0) << c.name;
            EXPECT_EQ(f.filter.categoryBits, 1);
            EXPECT_EQ(f.filter.maskBits, 65535);
            EXPECT_EQ(f.filter.groupIndex, 0);
        }
    }
}

TEST(DataPhysic, UnknownNamesAndNumbersGiveNothing) {
    const dataPhysic table = dataPhysic::physicsData();
    EXPECT_TRUE(table.get("nothing").empty());
    EXPECT_EQ(table.getFixtureId("nothing", 1), "");
    // message has two fixtures, so 1 and 2 are its valid numbers. 0, 3 and -1 must give the empty
    // id, as an unknown name does.
    EXPECT_EQ(table.getFixtureId("message", 0), "");
    EXPECT_EQ(table.getFixtureId("message", 3), "");
    EXPECT_EQ(table.getFixtureId("message", -1), "");
}

TEST(DataPhysic, ScaleMultipliesCoordinatesAndRadii) {
    for (double scale : {1.0, 0.5, 2.0}) {
        const dataPhysic table = dataPhysic::physicsData(scale);
        // std::get throws when the shape is of another kind, so this also checks that the rose is
        // a circle. At scale 0.5 its radius is 25.
        const auto& rose = std::get<engine::FixtureCircle>(table.get("buttonRose")[0].shape);
        EXPECT_DOUBLE_EQ(rose.radius, 50 * scale);
        const auto& medal = std::get<engine::FixturePolygon>(table.get("salveRainha")[0].shape);
        ASSERT_EQ(medal.vertices.size(), 3u);
        EXPECT_DOUBLE_EQ(medal.vertices[0].y, 45 * scale);
        EXPECT_DOUBLE_EQ(medal.vertices[1].x, -40 * scale);
        const auto& board = std::get<engine::FixturePolygon>(table.get("message")[0].shape);
        ASSERT_EQ(board.vertices.size(), 8u);
        EXPECT_DOUBLE_EQ(board.vertices[2].x, -384.23077392578125 * scale);
        EXPECT_DOUBLE_EQ(board.vertices[3].y, -344.5 * scale);
        // Densities do not scale.
        EXPECT_EQ(table.get("crucifixo")[0].density, 35);
    }
}

}  // namespace
}  // namespace terco
