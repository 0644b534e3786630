/*
 * Opens the parchment on a simulated screen and compares the objects it builds with exact texts,
 * fonts and positions. The fixture's open() shows a list of readings, places the root and runs the
 * opening; after that the scroll view's content and the overlay can be inspected. The content
 * holds the title if there is one, then the reference, then a text object and a number object for
 * each laid-out line. The overlay stays empty for one reading; with several it holds a circle for
 * each and then the name of the form shown. Tests that need another screen or a second parchment
 * build their own and read from that one.
 */
#include <gtest/gtest.h>

#include "liturgy/panel/liturgyHarness.hpp"
#include "liturgy/pergaminhoHtml.hpp"

namespace terco {
namespace {

using testing::LiturgyWorld;

// The expected layout follows from these: text wraps at 1040 - 140 = 900, and the title and
// reference are centred on x = 520.
constexpr double B = 1700, Bw = 1040;  // the paper picture

// Takes the fields in reading order and puts them in the order readingRecord declares them, text
// first. A missing title is std::nullopt.
readingRecord record(std::optional<std::string> titulo, std::string livro, std::string versiculos, std::string texto) {
    return {std::move(texto), std::move(titulo), std::move(livro), std::move(versiculos)};
}

// Member order matters: the parchment is initialised from the world and its callback writes to the
// counter, so both are declared before it and are destroyed after it.
class PergaminhoHtmlTest : public ::testing::Test {
protected:
    LiturgyWorld w;
    int finished = 0;
    pergaminhoHtml parchment{w.runtime(), w.app->state().scr_crtl, [this] { ++finished; }};

    // Returns null when show() refuses the list. show() leaves placing the root to its caller, so
    // it is put at the middle of a 1080 by 1920 screen; the 1600 ms then let the opening finish
    // before anything is measured.
    engine::Group* open(readingList leituras) {
        engine::Group* root = parchment.show(*w.scene, std::move(leituras));
        if (!root) return nullptr;
        root->x = 540;
        root->y = 960;
        w.runtime().advance(1600);
        return root;
    }
    engine::Group& content() { return parchment.panel().scrollView()->content(); }
    // The cast is unchecked, so k must be the index of a text object in the content of an open
    // parchment.
    const engine::TextObject& textAt(std::size_t k) {
        return static_cast<const engine::TextObject&>(*content().child(k));
    }
};

TEST_F(PergaminhoHtmlTest, TitleReferenceAndVerseLinesOfOneReading) {
    ASSERT_NE(open({record("Leitura do Livro do Gênesis", "Gn", "22, 1-18",
                           "Naqueles dias, 1Deus pôs Abraão à prova. 2E disse:\n\n\nRefrão: Bendito\n12Jesus")}),
              nullptr);
    EXPECT_EQ(parchment.panel().overlay()->numChildren(), 0u) << "one form: no numbered circles";

    const engine::TextObject& title = textAt(0);
    EXPECT_EQ(title.text(), "Leitura do Livro do Gênesis");
    EXPECT_EQ(title.font(), "systemBold");
    EXPECT_DOUBLE_EQ(title.size(), 65);
    EXPECT_DOUBLE_EQ(title.wrapWidth(), Bw - 140);
    EXPECT_EQ(title.align, engine::TextAlign::center);
    EXPECT_DOUBLE_EQ(title.x, Bw / 2);
    EXPECT_DOUBLE_EQ(title.y, 140);
    // The room a title takes: everything below it moves down by this much. Without a title the
    // reference sits at 50, as the prayer test checks.
    const double block = title.height() + 75;

    const engine::TextObject& reference = textAt(1);
    EXPECT_EQ(reference.text(), "Gn 22, 1-18");
    EXPECT_EQ(reference.font(), "systemBold");
    EXPECT_DOUBLE_EQ(reference.size(), 60);
    EXPECT_DOUBLE_EQ(reference.fill.g, 0.1);
    EXPECT_DOUBLE_EQ(reference.x, Bw / 2);
    EXPECT_DOUBLE_EQ(reference.y, 50 + block);

    // The number is a separate object drawn at the same origin as its text. The text makes room
    // for it with leading spaces, two more than the number has digits: three before "Deus" for
    // verse 1, four before "Jesus" for verse 12.
    struct Line {
        const char* text;
        const char* number;
        const char* font;
    };
    // The blank lines take no room; "12Jesus", which starts its line, is a verse too.
    const Line lines[] = {
        {"Naqueles dias, ", "", "system"},
        {"   Deus pôs Abraão à prova. ", "1 ", "system"},
        {"   E disse:", "2 ", "system"},
        {"Refrão: Bendito", "", "systemBold"},
        {"    Jesus", "12 ", "system"},
    };
    // Title and reference, then two objects for each of the five lines, 12 in all. A line without
    // a verse number still has a number object, with empty text.
    ASSERT_EQ(content().numChildren(), 2 + 2 * std::size(lines));
    // Lines are stacked by their measured height, so one that wraps pushes the later ones down.
    double y = 100 + block;
    for (std::size_t k = 0; k < std::size(lines); ++k) {
        SCOPED_TRACE(k);
        const engine::TextObject& text = textAt(2 + 2 * k);
        const engine::TextObject& number = textAt(3 + 2 * k);
        EXPECT_EQ(text.text(), lines[k].text);
        EXPECT_EQ(text.font(), lines[k].font);
        EXPECT_DOUBLE_EQ(text.size(), 60);
        EXPECT_DOUBLE_EQ(text.fill.r, 0);
        EXPECT_EQ(number.text(), lines[k].number);
        EXPECT_EQ(number.font(), "system");
        EXPECT_DOUBLE_EQ(number.size(), 40);
        EXPECT_DOUBLE_EQ(number.fill.r, 1);
        EXPECT_DOUBLE_EQ(number.fill.g, 0);
        for (const engine::TextObject* object : {&text, &number}) {
            EXPECT_DOUBLE_EQ(object->x, 70);
            EXPECT_DOUBLE_EQ(object->y, y);
            EXPECT_DOUBLE_EQ(object->anchorX, 0);
            EXPECT_DOUBLE_EQ(object->anchorY, 0);
            EXPECT_DOUBLE_EQ(object->wrapWidth(), Bw - 140);
        }
        y += text.height();
    }
}

TEST_F(PergaminhoHtmlTest, APrayerHasItsTitleABlankReferenceAndItsText) {
    ASSERT_NE(open({record("Coleta", "", "", "Ó Deus, que iluminais esta noite santíssima.")}), nullptr);
    EXPECT_EQ(textAt(0).text(), "Coleta");
    EXPECT_EQ(textAt(1).text(), " ");
    EXPECT_EQ(textAt(2).text(), "Ó Deus, que iluminais esta noite santíssima.");

    // Without a title the reference and the text move up.
    w.runtime().advance(10);
    // A second parchment object can open while the fixture's is still showing; the one-at-a-time
    // rule holds within one object. Its first child is the reference, since no title object is
    // made.
    pergaminhoHtml plain(w.runtime(), w.app->state().scr_crtl, [] {});
    engine::Group* root = plain.show(*w.scene, {record(std::nullopt, "Jo", "3, 16", "16Deus amou")});
    ASSERT_NE(root, nullptr);
    const auto& first = static_cast<const engine::TextObject&>(*plain.panel().scrollView()->content().child(0));
    EXPECT_EQ(first.text(), "Jo 3, 16");
    EXPECT_DOUBLE_EQ(first.y, 50);
}

TEST_F(PergaminhoHtmlTest, NumberedCirclesChooseTheFormShownFromTheTop) {
    // The 4000 letters make the first form long enough to scroll. The names expected in the
    // overlay come from the brackets at the end of the verses, "(Forma Longa)" giving "Forma
    // Longa".
    ASSERT_NE(open({record("Forma longa", "Gn", "1, 1-2, 2 (Forma Longa)", std::string(4000, 'a') + " fim"),
                    record("Forma breve", "Gn", "1, 1. 26-31a (Forma Breve)", "26Deus disse"),
                    record("Outra", "Gn", "2, 1", "x")}),
              nullptr);
    engine::Group* overlay = parchment.panel().overlay();
    ASSERT_EQ(overlay->numChildren(), 4u) << "three circles and the form's name";
    const auto* name = static_cast<const engine::TextObject*>(overlay->find("nomeDaForma"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "Forma Longa");
    // Takes the form's number, from 1. A choice is a group whose child 0 is the circle and, for
    // the forms not shown, child 1 the number.
    auto circleOf = [overlay](std::size_t i) {
        return static_cast<const engine::CircleShape*>(static_cast<const engine::Group*>(overlay->child(i - 1))->child(0));
    };
    auto marked = [&circleOf](std::size_t i) { return circleOf(i)->strokeWidth > 0; };
    for (std::size_t i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const auto* choice = static_cast<const engine::Group*>(overlay->child(i - 1));
        // Centres are 120 apart starting 50 inside the paper's left edge: -470, -350 and -230.
        EXPECT_DOUBLE_EQ(choice->x, -Bw / 2 + 50 + 120.0 * static_cast<double>(i - 1));
        // Above the paper would be -B/2 - 80, off this screen's top: it stays 10 inside.
        EXPECT_DOUBLE_EQ(choice->y, -960 + 60);
        const auto* circle = circleOf(i);
        EXPECT_DOUBLE_EQ(circle->radius, 50);
        EXPECT_EQ(marked(i), i == 1) << "the form shown is marked";
        if (i == 1) continue;
        EXPECT_NEAR(circle->fill.r * 255, 70, 1e-9);
        EXPECT_NEAR(circle->fill.g * 255, 130, 1e-9);
        EXPECT_NEAR(circle->fill.b * 255, 180, 1e-9);
        const auto* number = static_cast<const engine::TextObject*>(choice->child(1));
        EXPECT_EQ(number->text(), std::to_string(i));
        EXPECT_EQ(number->font(), "systemBold");
        EXPECT_DOUBLE_EQ(number->size(), 60);
    }
    EXPECT_EQ(textAt(1).text(), "Gn 1, 1-2, 2 (Forma Longa)");

    // Scrolled away first, so that finding position 0 after the change shows it was reset.
    parchment.panel().scrollView()->setContentPosition(-800);
    const engine::Point second = LiturgyWorld::centreOf(*static_cast<engine::Group*>(overlay->child(1))->child(0));
    // The form changes on touch-down, without waiting for the finger to lift. The release further
    // down must not be taken as a wish to close.
    w.runtime().touch(engine::TouchPhase::began, second.x, second.y);
    w.runtime().frame();
    EXPECT_EQ(parchment.current(), 2u);
    EXPECT_EQ(textAt(1).text(), "Gn 1, 1. 26-31a (Forma Breve)");
    // Read through the pointer taken before the change: the name object is kept and given new
    // text.
    EXPECT_EQ(name->text(), "Forma Breve");
    EXPECT_TRUE(marked(2));
    EXPECT_FALSE(marked(1));
    EXPECT_DOUBLE_EQ(parchment.panel().scrollView()->contentPosition(), 0) << "from the top";
    w.runtime().touch(engine::TouchPhase::ended, second.x, second.y);
    w.runtime().frame();
    EXPECT_TRUE(parchment.panel().opened()) << "still open";
}

TEST_F(PergaminhoHtmlTest, OnATallScreenTheCirclesSitAboveThePaper) {
    ScreenFrame tall = w.app->state().scr_crtl;
    // With 240 more units above, the centre at -930 fits and is no longer pushed down. Two
    // readings are needed, as one alone gets no circles.
    tall.top = -240;
    pergaminhoHtml high(w.runtime(), tall, [] {});
    ASSERT_NE(high.show(*w.scene, {record("a", "", "", "a"), record("b", "", "", "b")}), nullptr);
    EXPECT_DOUBLE_EQ(high.panel().overlay()->child(0)->y, -B / 2 - 80);
}

TEST_F(PergaminhoHtmlTest, AnOversizedTextIsCutToWhatCanBeLaidOutAtOnce) {
    std::string huge;
    for (int verse = 1; huge.size() < 1000000; ++verse) huge += std::to_string(verse) + "Disse Jesus: palavra de vida. ";
    ASSERT_NE(open({record("Longa", "Jo", "1", huge)}), nullptr);
    EXPECT_TRUE(w.runtime().log().contains("Texto cortado para a tela: " + std::to_string(huge.size()) + " bytes"));
    std::size_t shown = 0;
    // Steps by two from index 2 to add up the text objects and skip their numbers. The sum is in
    // bytes, not characters.
    for (std::size_t k = 2; k < content().numChildren(); k += 2) shown += textAt(k).text().size();
    EXPECT_LT(shown, 80u * 1024);
    // The last child is the last line's number, so its text is the one before it.
    const std::string& last = textAt(content().numChildren() - 2).text();
    EXPECT_EQ(last.substr(last.size() - 6), " [...]");
}

TEST_F(PergaminhoHtmlTest, ClosingRemovesEverythingThenFinishesOnce) {
    ASSERT_NE(open({record("a", "", "", "a"), record("b", "", "", "b")}), nullptr);
    EXPECT_EQ(parchment.show(*w.scene, {record("c", "", "", "c")}), nullptr) << "one at a time";
    // These references turn false when their objects are destroyed, so they can be checked after
    // closing, when the parchment no longer offers them.
    engine::Ref<engine::ScrollView> view(parchment.panel().scrollView());
    engine::Ref<engine::Group> root(parchment.panel().root());
    w.tap(parchment.panel().bottomRoller());
    w.runtime().advance(1100);
    EXPECT_FALSE(view);
    EXPECT_FALSE(root);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(parchment.isOpen());
    // An empty list is refused although the parchment is closed, and the refusal must not stop the
    // next show() from working.
    EXPECT_EQ(parchment.show(*w.scene, {}), nullptr) << "nothing to show";
    EXPECT_NE(parchment.show(*w.scene, {record("d", "", "", "d")}), nullptr) << "a new one once closed";
}

}  // namespace
}  // namespace terco
