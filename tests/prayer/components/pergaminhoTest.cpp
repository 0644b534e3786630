/*
 * Checks the scroll that shows a Bible passage, from its text rules up to its life on screen. The
 * first two tests give passages and raw texts straight to the functions that make the title and
 * split the verses. The fixture then opens a scroll on the harness's runtime, reads back the text
 * objects it laid out, and closes it with a tap to see its callback run. While one passage is
 * open, show refuses another, so a scroll must close before it can be used again.
 */
#include "support/componentHarness.hpp"
#include "prayer/pergaminho.hpp"
#include "prayer/pergaminhoTexto.hpp"

namespace terco {
namespace {

// The end of a passage is text, so it can name another chapter, as in "19,3". With a chapter or a
// first verse of 0 the title falls back to the book alone and the reference is empty.
TEST(pergaminhoTexto, TitleAndReferenceOfAPassage) {
    const struct {
        content::LeituraMisterio passage;
        const char *title, *reference;
    } cases[] = {
        {passageOf("Lc", 1, 26, "38", ""), "Lc 1,26-38", "1,26-38"},
        {passageOf("Lc", 22, 14, "20", ""), "Lc 22,14-20", "22,14-20"},
        {passageOf("Mt", 3, 16, std::nullopt, ""), "Mt 3,16", "3,16"},
        {passageOf("Jo", 18, 28, "19,3", ""), "Jo 18,28-19,3", "18,28-19,3"},
        {passageOf("At", 0, 1, std::nullopt, ""), "At", ""},
        {passageOf("At", 2, 0, "4", ""), "At", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tituloLeitura(c.passage), c.title);
        EXPECT_EQ(referenciaLeitura(c.passage), c.reference);
    }
}

// The first word of a line becomes its number, whatever it is: "Jo 18 " gives "Jo " and " 18 ".
// The verse keeps its inner spacing behind one leading space. A line of a single word is all
// verse, and blank lines or a final newline make no row.
TEST(pergaminhoTexto, EachLineSplitsIntoItsNumberAndItsVerse) {
    using Rows = std::vector<std::pair<std::string, std::string>>;
    const struct {
        const char* texto;
        Rows rows;
    } cases[] = {
        {"26 E estando\n27 a uma virgem", {{"26 ", " E estando"}, {"27 ", " a uma virgem"}}},
        {"Jo 18 \n1 Tendo", {{"Jo ", " 18 "}, {"1 ", " Tendo"}}},
        {"5 Um  dois", {{"5 ", " Um  dois"}}},
        {"Amen", {{"", " Amen"}}},
        {"1 a\n\n2 b\n", {{"1 ", " a"}, {"2 ", " b"}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texto);
        Rows rows;
        for (const versoLeitura& row : versosLeitura(c.texto)) rows.emplace_back(row.numero, row.verso);
        EXPECT_EQ(rows, c.rows);
    }
}

class PergaminhoTest : public ComponentTest {
protected:
    // Declared before the scroll because the scroll's callback writes to it.
    int finished = 0;
    pergaminho scroll{runtime, [this] { ++finished; }};

    // Keeps the order of the children, which the layout test relies on: the title, then a verse
    // and its number for each row.
    std::vector<engine::TextObject*> texts() {
        std::vector<engine::TextObject*> found;
        for (const auto& child : scroll.panel().scrollView()->content().children())
            if (child->kind() == engine::Kind::text) found.push_back(static_cast<engine::TextObject*>(child.get()));
        return found;
    }
};

TEST_F(PergaminhoTest, TitleThenEachVerseUnderItsSmallRedNumber) {
    const auto passage = passageOf("Lc", 1, 26, "27",
                                   "26 E estando Isabel no sexto mês, foi enviado por Deus o Anjo Gabriel a uma cidade "
                                   "da Galileia, chamada Nazaré,\n27 a uma virgem desposada.");
    ASSERT_NE(scroll.show(sceneGroup(), passage), nullptr);
    const auto all = texts();
    ASSERT_EQ(all.size(), 5u);
    engine::TextObject& title = *all[0];
    EXPECT_EQ(title.text(), "Lc 1,26-27");
    EXPECT_EQ(title.font(), "systemBold");
    EXPECT_DOUBLE_EQ(title.size(), 60);
    EXPECT_DOUBLE_EQ(title.x, 1040 / 2);
    EXPECT_DOUBLE_EQ(title.y, 50);
    EXPECT_DOUBLE_EQ(title.fill.g, 0.1);

    const struct {
        // The splitter's " E estando" has two more spaces in front here, which leave room for the
        // number drawn at the same corner.
        const char *number, *verse;
    } rows[] = {{"26 ", "   E estando Isabel"}, {"27 ", "   a uma virgem desposada."}};
    double y = 100;
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        engine::TextObject& verse = *all[1 + 2 * i];
        engine::TextObject& number = *all[2 + 2 * i];
        EXPECT_EQ(verse.text().rfind(rows[i].verse, 0), 0u) << verse.text();
        EXPECT_EQ(number.text(), rows[i].number);
        for (engine::TextObject* text : {&verse, &number}) {
            EXPECT_EQ(text->font(), "HelveticaNeue");
            EXPECT_DOUBLE_EQ(text->wrapWidth(), 1040 - 140);
            EXPECT_EQ(text->align, engine::TextAlign::left);
            // The corner is taken through the object's own transform, so the check holds wherever
            // the text is anchored.
            const engine::Rect box = text->localBounds();
            const engine::Point topLeft = text->localTransform().apply({box.x, box.y});
            EXPECT_NEAR(topLeft.x, 70, 1e-9);
            EXPECT_NEAR(topLeft.y, y, 1e-9);
        }
        EXPECT_DOUBLE_EQ(verse.size(), 60);
        EXPECT_DOUBLE_EQ(number.size(), 40);
        EXPECT_DOUBLE_EQ(verse.fill.r, 0);
        EXPECT_DOUBLE_EQ(number.fill.r, 1);
        EXPECT_DOUBLE_EQ(number.fill.g, 0);
        y += verse.height();
    }
    // The first verse is long enough to wrap, so the second row really
    // starts below a taller first one.
    EXPECT_GT(all[1]->lines().lines.size(), 1u);
}

TEST_F(PergaminhoTest, ASecondScrollWaitsForTheFirstToClose) {
    const auto passage = passageOf("Jo", 2, 1, "11", "1 Três dias depois");
    engine::Group* root = scroll.show(sceneGroup(), passage);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(scroll.isOpen());
    EXPECT_EQ(scroll.show(sceneGroup(), passageOf("Mt", 5, 1, std::nullopt, "1 Outro")), nullptr);
    root->x = 540;
    root->y = 960;
    // The opening must play out before the roller is tapped, and the closing needs its own time
    // before the callback is counted.
    runtime.advance(1600);
    tapAt(centreOf(*scroll.panel().bottomRoller()));
    runtime.advance(1100);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(scroll.isOpen());
    EXPECT_NE(scroll.show(sceneGroup(), passage), nullptr);
}

}  // namespace
}  // namespace terco
