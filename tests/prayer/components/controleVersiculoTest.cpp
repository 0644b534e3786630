/*
 * Exercises a verse panel that unrolls by sliding a mask over its message group. show() with a
 * passage sets the texts and moves the mask offset from -124 to 0, and show() with nothing moves
 * it back. effect() swings the whole root group and runs independently of the roll. The tests step
 * the runtime's clock to look at these motions midway and at their end, then check that they stop
 * when the panel, its owner or its scene goes away.
 */
#include "support/componentHarness.hpp"
#include "prayer/controleVersiculo.hpp"

namespace terco {
namespace {

constexpr double baseHeight = 124;  // the base picture's height

class ControleVersiculoTest : public ComponentTest {
protected:
    controleVersiculo panel{runtime};
    // Built by a call on panel, so it has to stay declared after it: members are initialised in
    // declaration order.
    engine::Group& root = panel.create(sceneGroup());

    // Runs from -124, rolled up, to 0, fully open.
    double maskY() const { return panel.message()->maskY; }
};

TEST_F(ControleVersiculoTest, CreateBuildsARolledUpPanel) {
    EXPECT_EQ(&root, panel.root());
    EXPECT_EQ(root.parent(), &sceneGroup());
    EXPECT_FALSE(panel.expand());
    EXPECT_FALSE(panel.objLeitura().has_value());
    EXPECT_DOUBLE_EQ(panel.rolledUpMaskY(), -baseHeight);
    EXPECT_DOUBLE_EQ(maskY(), -baseHeight);
    ASSERT_EQ(root.numChildren(), 2u);
    EXPECT_EQ(root.child(0), panel.message());
    auto* top = static_cast<engine::ImageObject*>(root.child(1));
    EXPECT_EQ(top->path, versiculoTopImage);
    EXPECT_DOUBLE_EQ(top->y, -baseHeight / 2);
    auto* base = static_cast<engine::ImageObject*>(panel.message()->child(0));
    EXPECT_EQ(base->path, versiculoBaseImage);
    EXPECT_DOUBLE_EQ(base->y, -5);
    EXPECT_TRUE(panel.message()->mask().has_value());
    EXPECT_EQ(panel.bookText()->text(), "");
    EXPECT_DOUBLE_EQ(panel.bookText()->y, -30);
    EXPECT_DOUBLE_EQ(panel.bookText()->size(), 50);
    EXPECT_DOUBLE_EQ(panel.referenceText()->y, 15);
    EXPECT_DOUBLE_EQ(panel.referenceText()->size(), 35);
    EXPECT_NEAR(panel.referenceText()->fill.r, 154 / 255.0, 1e-9);
}

TEST_F(ControleVersiculoTest, APassageUnrollsThePanelOnItsReference) {
    // The reference is chapter, comma, first verse, then a dash and the last verse if there is
    // one: "22,14-20" against "3,16".
    const struct {
        content::LeituraMisterio passage;
        const char* reference;
    } cases[] = {{passageOf("Lc", 22, 14, "20", "14 ..."), "22,14-20"},
                 {passageOf("Mt", 3, 16, std::nullopt, "16 ..."), "3,16"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reference);
        // Rolls up whatever the previous case left open, so that the midway check below watches a
        // full unroll starting from -124.
        panel.show(std::nullopt);
        runtime.advance(600);
        panel.show(c.passage);
        EXPECT_TRUE(panel.expand());
        ASSERT_TRUE(panel.objLeitura().has_value());
        EXPECT_EQ(panel.objLeitura()->livro, c.passage.livro);
        EXPECT_EQ(panel.bookText()->text(), c.passage.livro);
        EXPECT_EQ(panel.referenceText()->text(), c.reference);
        // At 250 ms the mask must be strictly between its two ends. The 300 ms that follow bring
        // the total to 550 ms, by which time it rests at exactly 0.
        runtime.advance(250);
        EXPECT_GT(maskY(), -baseHeight);
        EXPECT_LT(maskY(), 0);
        runtime.advance(300);
        EXPECT_DOUBLE_EQ(maskY(), 0);
    }
}

TEST_F(ControleVersiculoTest, NothingRollsUpAndKeepsTheTextsUnderTheMask) {
    panel.show(passageOf("Lc", 1, 26, "38", "26 ..."));
    runtime.advance(600);
    panel.show(std::nullopt);
    EXPECT_FALSE(panel.expand());
    EXPECT_FALSE(panel.objLeitura().has_value());
    runtime.advance(600);
    EXPECT_DOUBLE_EQ(maskY(), -baseHeight);
    // The texts are not cleared on rolling up, since they would vanish before the mask had covered
    // them.
    EXPECT_EQ(panel.bookText()->text(), "Lc");
    EXPECT_EQ(panel.referenceText()->text(), "1,26-38");
}

TEST_F(ControleVersiculoTest, NothingWhileRolledUpStaysRolledUp) {
    panel.show(std::nullopt);
    for (int i = 0; i < 30; ++i) {
        runtime.frame();
        // Checked on each frame, because a roll that started and came back would look right if
        // only the end were examined.
        ASSERT_DOUBLE_EQ(maskY(), -baseHeight);
    }
    EXPECT_FALSE(panel.expand());
}

// Changing its mind mid-roll ends where the last call says.
TEST_F(ControleVersiculoTest, TheLastShowWins) {
    panel.show(passageOf("Lc", 1, 26, "38", "26 ..."));
    runtime.advance(200);
    panel.show(std::nullopt);
    runtime.advance(600);
    EXPECT_DOUBLE_EQ(maskY(), -baseHeight);
    panel.show(passageOf("Lc", 1, 26, "38", "26 ..."));
    // The second passage arrives while the panel is still unrolling for the first. It must still
    // end fully open, with the newer reference.
    runtime.advance(100);
    panel.show(passageOf("Lc", 2, 1, "7", "1 ..."));
    runtime.advance(600);
    EXPECT_DOUBLE_EQ(maskY(), 0);
    EXPECT_EQ(panel.referenceText()->text(), "2,1-7");
}

TEST_F(ControleVersiculoTest, TheWiggleSwingsOutAndEndsAtZero) {
    for (int presses : {1, 2}) {
        SCOPED_TRACE(presses);
        panel.effect();
        if (presses == 2) {
            // Leaves the first wiggle unfinished, so the second call has to take over from a
            // rotation already under way.
            runtime.advance(300);
            panel.effect();  // again mid-wiggle
        }
        double widest = 0;
        const double start = runtime.now();
        // Samples the widest angle for about 740 ms from the latest effect() call. The 100 ms
        // after the loop let the swing finish, and the rotation must then be exactly 0, or
        // repeated presses would leave the panel tilted.
        while (runtime.now() - start < 740) {
            runtime.frame();
            widest = std::max(widest, root.rotation);
        }
        EXPECT_GT(widest, 15);  // the swing back starts before the swing out ends
        EXPECT_LE(widest, 45);
        runtime.advance(100);
        EXPECT_DOUBLE_EQ(root.rotation, 0);
        EXPECT_EQ(runtime.transitions().runningCount(), 0u);
    }
}

TEST_F(ControleVersiculoTest, RemoveEndsThePanelAndItsMotions) {
    // The reference does not keep the group alive. It tests false once the group is destroyed,
    // which is how the removal is seen.
    engine::Ref<engine::Group> alive(&root);
    panel.show(passageOf("Lc", 1, 26, "38", "26 ..."));
    panel.effect();
    runtime.advance(100);
    panel.remove();
    EXPECT_FALSE(alive);
    EXPECT_EQ(panel.root(), nullptr);
    EXPECT_FALSE(panel.expand());
    runtime.advance(100);
    EXPECT_EQ(runtime.transitions().runningCount(), 0u);
    // Once removed, the panel must accept remove(), show() and effect() again without leaving a
    // transition running.
    panel.remove();
    panel.show(std::nullopt);
    panel.effect();
    runtime.advance(100);
    EXPECT_EQ(runtime.transitions().runningCount(), 0u);
}

TEST_F(ControleVersiculoTest, ThePanelGoesWithItsObjectAndItsScene) {
    {
        // The inner scope destroys the panel object in mid-roll, and its group must leave the
        // scene with it.
        controleVersiculo shortLived(runtime);
        engine::Ref<engine::Group> alive(&shortLived.create(sceneGroup()));
        shortLived.show(passageOf("Lc", 1, 26, "38", "26 ..."));
        runtime.advance(100);
        ASSERT_TRUE(alive);
    }
    runtime.advance(100);
    EXPECT_EQ(sceneGroup().numChildren(), 1u);  // only the fixture's panel
    // The opposite order: the scene's group goes first and the panel object remains. Its root()
    // must then read null, and later calls must find nothing to animate.
    sceneGroup().removeSelf();
    panel.show(passageOf("Lc", 1, 26, "38", "26 ..."));
    panel.effect();
    runtime.advance(1000);
    EXPECT_EQ(panel.root(), nullptr);
    EXPECT_EQ(runtime.transitions().runningCount(), 0u);
}

}  // namespace
}  // namespace terco
