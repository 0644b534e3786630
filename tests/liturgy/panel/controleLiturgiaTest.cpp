/*
 * Drives the liturgy panel through taps and canned replies and checks what a user would see. Each
 * test builds its own LiturgyWorld, which holds the panel, a fake service and a list of what the
 * panel reported to its callback. The usual path is a tap on the start button, a request for the
 * day's address, a reply that fills candle, title and reading buttons, and then taps on those
 * buttons or on the day arrows. Time passes only when a test advances the runtime, so animations
 * are measured at exact moments.
 */
#include <gtest/gtest.h>

#include "liturgy/panel/liturgyHarness.hpp"

namespace terco {
namespace {

using testing::decemberUrl;
using testing::LiturgyWorld;
using testing::liturgyFixture;
using testing::shown;

// The controls that expectLook compares one by one; an id left out of a Look's list is thereby
// required to be hidden.
const char* const controls[] = {"btnIniciar", "btnIniciado", "prior", "next"};

// What the panel shows: which controls, the candle, the flame, the title,
// how many reading buttons.
struct Look {
    std::vector<std::string> controls;
    // The colour key alone, such as "roxo"; "default" stands for the plain candle.
    std::string candle;
    bool flame;
    std::string title;
    std::size_t buttons;
};

void expectLook(LiturgyWorld& w, const Look& look) {
    // Both directions are checked: a listed control must be shown, and an unlisted one must not
    // be.
    for (const char* id : controls) {
        const bool expected = std::find(look.controls.begin(), look.controls.end(), id) != look.controls.end();
        EXPECT_EQ(shown(w.panel->group()->find(id)), expected) << id;
    }
    EXPECT_EQ(w.panel->candleShown(), look.candle);
    EXPECT_EQ(shown(w.panel->vela()), look.flame);
    EXPECT_EQ(w.panel->titulo()->text(), look.title);
    EXPECT_EQ(w.panel->readingButtonCount(), look.buttons);
    // The buttons live in the row's scrolling content, so its child count must agree with the
    // panel's own count; a button left behind after a reset would show up here.
    EXPECT_EQ(w.panel->row()->content().numChildren(), look.buttons);
}

// A label or caption stays within its card, the button's first child.
bool insideCard(const engine::Group& button, const engine::TextObject& text) {
    // Text and card are both measured from their middle, in the button's own coordinates. A text
    // 40 wide at x 50 spans 30 to 70, so it needs a card at least 140 wide.
    const double half = button.child(0)->width() / 2;
    return text.x - text.width() / 2 >= -half && text.x + text.width() / 2 <= half;
}

// The state before the start and again after closing: the start button alone, the plain candle
// without flame, and the standing title.
const Look idle{{"btnIniciar"}, "default", false, "LITURGIA DIÁRIA", 0};
// After a refused connection the arrows and the close button are back, but the flame stays out;
// that is what sets this look apart from an answered day without readings.
const Look failed{{"btnIniciado", "prior", "next"}, "default", false, "LITURGIA DIÁRIA", 0};

TEST(controleLiturgia, TheIdlePanelInDrawingOrder) {
    LiturgyWorld w;
    engine::Group* panel = w.panel->group();
    struct Row {
        const char* id;
        double x, y;
        bool visible;
    };
    // Listed from back to front, since a group's child order is its drawing order. Moving an
    // object in the panel's construction changes this table even when its position stays the same.
    const Row rows[] = {
        {"titulo", 0, 205, true},      {"btnIniciar", 25, 75, true},   {"progress", 15, 90, false},
        {"vela_default", 0, -75, true}, {"vela_verde", 0, -63, false},  {"vela_vermelho", 0, -63, false},
        {"vela_branco", 0, -63, false}, {"vela_rosa", 0, -63, false},   {"vela_roxo", 0, -63, false},
        {"vela_preto", 0, -63, false},  {"prior", -280, 145, false},    {"next", 280, 145, false},
        {"btnIniciado", 5, 105, false}, {"vela", -5, -205, false},      {"row", 80, 350, true},
        {"dia", 0, 158, false},         {"hoje", 235, -20, false},      {"guardado", -235, -20, false},
        {"aviso", 80, 350, false},
    };
    // One more than the table, because the background picture is child 0 and is checked separately
    // by its path.
    ASSERT_EQ(panel->numChildren(), std::size(rows) + 1);
    EXPECT_EQ(static_cast<engine::ImageObject*>(panel->child(0))->path, "assets/liturgia/liturgia_base.png");
    for (std::size_t k = 0; k < std::size(rows); ++k) {
        SCOPED_TRACE(rows[k].id);
        // Shifted by one to step over the background.
        const engine::DisplayObject* object = panel->child(k + 1);
        EXPECT_EQ(object->id, rows[k].id) << "drawing order";
        EXPECT_DOUBLE_EQ(object->x, rows[k].x);
        EXPECT_DOUBLE_EQ(object->y, rows[k].y);
        EXPECT_EQ(object->isVisible, rows[k].visible);
    }
    EXPECT_EQ(w.panel->titulo()->font(), "systemBold");
    EXPECT_DOUBLE_EQ(w.panel->titulo()->size(), 40);
    EXPECT_DOUBLE_EQ(w.panel->titulo()->wrapWidth(), 620) << "the title bar's room";
    EXPECT_DOUBLE_EQ(w.panel->row()->width(), 1000) << "the screen frame's width less 80";
    EXPECT_DOUBLE_EQ(w.panel->row()->height(), 215);
    expectLook(w, idle);
    EXPECT_EQ(w.panel->addDias(), 0);
    EXPECT_FALSE(w.panel->loading());
}

TEST(controleLiturgia, StartAsksForTheDayAndTheReplyFillsThePanel) {
    LiturgyWorld w;
    // Holding the reply back keeps the panel in its loading state, so that state can be looked at
    // before the answer arrives.
    w.fake().hold(true);
    w.fake().replyBody(decemberUrl(24), liturgyFixture("dia-comum.json"));
    w.tap(w.panel->btnIniciar());
    // Starting already reports to the callback, with id 0 and before a request is sent; a test
    // that counts selections after a start has to allow for this entry.
    ASSERT_EQ(w.selections.size(), 1u);
    EXPECT_EQ(w.selections[0].id, 0);
    EXPECT_EQ(w.selections[0].requestsBefore, 0u) << "told before the request goes out";
    EXPECT_EQ(w.fake().requestedUrls(), std::vector<std::string>{decemberUrl(24)});
    EXPECT_TRUE(w.runtime().log().contains("Requisição: " + decemberUrl(24)));
    EXPECT_TRUE(w.panel->loading());
    // While loading, all four controls are hidden, so a second request can't be started from them.
    expectLook(w, {{}, "default", false, "LITURGIA DIÁRIA", 0});

    // The spinner turns a full turn a second for as long as the reply takes.
    engine::ImageObject* spinner = w.panel->progress();
    // 250 ms is a quarter of a one-second turn, hence 90 degrees. The tolerance of 12 degrees
    // equals about 33 ms of turning.
    w.runtime().advance(250);
    EXPECT_TRUE(shown(spinner));
    EXPECT_NEAR(spinner->rotation, 90, 12);
    // One whole second later the angle is near 90 again and not 450, so the rotation starts over
    // with each turn.
    w.runtime().advance(1000);
    EXPECT_TRUE(shown(spinner));
    EXPECT_NEAR(spinner->rotation, 90, 12);

    w.fake().hold(false);
    // With the hold lifted, one frame is enough to deliver the reply and fill the panel.
    w.runtime().frame();
    EXPECT_FALSE(w.panel->loading());
    expectLook(w, {{"btnIniciado", "prior", "next"}, "roxo", true, "Quinta-feira da 4ª Semana do Advento", 6});
    EXPECT_TRUE(w.runtime().log().contains("Requisição concluída!"));
    EXPECT_TRUE(shown(spinner)) << "until the end of its turn";
    // The reply came about 250 ms into the second turn, which leaves about 750 ms; 800 ms takes
    // the spinner past its end.
    w.runtime().advance(800);
    EXPECT_FALSE(shown(spinner));
    ASSERT_NE(w.panel->data(), nullptr);
    EXPECT_EQ(w.panel->data()->at("data"), "24/12/2026");
}

// The reading row's own backing, which the row keeps as its first child.
double rowShade(LiturgyWorld& w) {
    auto* backing = dynamic_cast<engine::RectShape*>(w.panel->row()->child(0));
    // The -1 fails both kinds of check below, equal to 0 and greater than 0, so a missing backing
    // can't pass for a transparent one.
    return backing ? backing->fill.a : -1;
}

TEST(controleLiturgia, TheReadingRowIsNoBareBoxUntilItHoldsAReading) {
    LiturgyWorld w;
    // Transparency is read from the fill's alpha: 0 while the row is empty, above 0 once it holds
    // buttons.
    EXPECT_EQ(rowShade(w), 0) << "before a day is loaded";
    w.load(decemberUrl(24), liturgyFixture("dia-comum.json"));
    ASSERT_GT(w.panel->readingButtonCount(), 0u);
    EXPECT_GT(rowShade(w), 0) << "with its readings";
    w.panel->close();
    w.runtime().advance(1000);
    EXPECT_EQ(rowShade(w), 0) << "closed again";
}

TEST(controleLiturgia, ReadingButtonsStand250ApartTheFirstFourCentred) {
    LiturgyWorld w;
    w.load(decemberUrl(24), liturgyFixture("varias-formas.json"));
    ASSERT_EQ(w.panel->readingButtonCount(), 10u);
    struct Expected {
        const char* label;
        const char* caption;
    };
    // In row order. An empty caption means that the button has no caption object at all, whereas
    // an empty label still has its text object.
    const Expected expected[] = {{"1ª", ""}, {"", ""}, {"2ª", ""}, {"Ev.", ""}, {"3ª", ""},
                                 {"", "Salmo"}, {"*", "Epístola"}, {"♰", "Coleta"}, {"♰", "Oferendas"}, {"♰", "Comunhão"}};
    for (std::size_t k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        const engine::Group* button = w.panel->readingButtonAt(k);
        // The first four centres are 125, 375, 625 and 875, which leaves 125 on either side of a
        // row 1000 wide.
        const double x = 125 + 250.0 * static_cast<double>(k);
        EXPECT_DOUBLE_EQ(button->x, x);
        EXPECT_DOUBLE_EQ(button->y, 107.5);
        const auto* label = static_cast<const engine::TextObject*>(button->child(1));
        EXPECT_EQ(label->text(), expected[k].label);
        // A label normally sits at x 50; one too wide for that place is shifted left, so its x is
        // an upper limit and not a fixed value.
        EXPECT_LE(label->x, 50) << "at the card's upper right, or moved in";
        EXPECT_TRUE(insideCard(*button, *label));
        // Heights are added up to the row's coordinates: with the button at 107.5, the label sits
        // at -57.5 inside it, and a caption, at 140 in the row, sits at 32.5.
        EXPECT_DOUBLE_EQ(button->y + label->y, 50);
        EXPECT_EQ(label->font(), "systemBold");
        EXPECT_DOUBLE_EQ(label->size(), 50);
        if (*expected[k].caption) {
            ASSERT_EQ(button->numChildren(), 3u);
            const auto* caption = static_cast<const engine::TextObject*>(button->child(2));
            EXPECT_EQ(caption->text(), expected[k].caption);
            EXPECT_TRUE(insideCard(*button, *caption));
            EXPECT_DOUBLE_EQ(button->y + caption->y, 140);
            EXPECT_DOUBLE_EQ(caption->size(), 25);
            EXPECT_DOUBLE_EQ(caption->fill.r, 1) << "white";
        } else {
            EXPECT_EQ(button->numChildren(), 2u);
        }
    }
    // The fifth and later buttons are reached by scrolling, to the last one's margin.
    EXPECT_DOUBLE_EQ(w.panel->row()->minPosition(), 1000 - (125 + 250 * 9 + 125));
}

TEST(controleLiturgia, EveryLabelAndCaptionFitsItsCard) {
    LiturgyWorld w;
    nlohmann::json reply = nlohmann::json::parse(liturgyFixture("varias-formas.json"));
    // Long texts are added to the fixture to strain the cards. This title has no type beside it,
    // and its first word alone is expected as the caption.
    reply["leituras"]["extras"].push_back({{"titulo", "Proclamação do Evangelho segundo Lucas"}, {"texto", "x"}});
    reply["leituras"]["extras"].push_back({{"titulo", "Aclamação"}, {"tipo", "Epístola aos Romanos"}, {"texto", "x"}});
    // Sixty wide letters without a space: taking the first word doesn't shorten this one, so it
    // has to be cut to fit.
    reply["leituras"]["extras"].push_back({{"titulo", std::string(60, 'W')}, {"texto", "x"}});
    // Prayers have an extras list of their own, apart from the readings' list, and its entries
    // must get buttons too.
    reply["oracoes"]["extras"] = {{{"titulo", "Bênção do fogo novo"}, {"texto", "Ó Deus"}}};
    w.load(decemberUrl(24), reply.dump());
    ASSERT_GT(w.panel->readingButtonCount(), 10u);
    std::vector<std::string> captions;
    for (std::size_t k = 0; k < w.panel->readingButtonCount(); ++k) {
        SCOPED_TRACE(k);
        const engine::Group* button = w.panel->readingButtonAt(k);
        // Starts at 1 because child 0 is the card that the texts are measured against; child 1 is
        // the label and child 2, when present, the caption.
        for (std::size_t c = 1; c < button->numChildren(); ++c) {
            const auto* text = static_cast<const engine::TextObject*>(button->child(c));
            EXPECT_TRUE(insideCard(*button, *text)) << text->text();
            if (c == 2) captions.push_back(text->text());
        }
    }
    EXPECT_NE(std::find(captions.begin(), captions.end(), "Proclamação"), captions.end());
    // Compared by its beginning, since the rest of the title may be cut to the card's width.
    EXPECT_NE(std::find_if(captions.begin(), captions.end(),
                           [](const std::string& caption) { return caption.rfind("Bênção do fogo", 0) == 0; }),
              captions.end())
        << "a further prayer of the day gets its card, named as far as the card allows";
}

TEST(controleLiturgia, AReleaseWithinTenUnitsOpensAWanderingFingerScrollsTheRow) {
    LiturgyWorld w;
    w.load(decemberUrl(24), liturgyFixture("varias-formas.json"));
    engine::Group* first = w.panel->readingButtonAt(0);
    // Taken from the card and not from the whole button, whose bounds also take in its texts.
    const engine::Point at = LiturgyWorld::centreOf(*first->child(0));
    engine::Runtime& runtime = w.runtime();

    // Moves of 10 units keep the touch; the release opens both forms.
    runtime.touch(engine::TouchPhase::began, at.x, at.y);
    // The finger moves 10 units on both axes, about 14 along the diagonal, and the button still
    // opens: the limit holds for each axis by itself.
    runtime.touch(engine::TouchPhase::moved, at.x + 10, at.y - 10);
    runtime.touch(engine::TouchPhase::ended, at.x + 10, at.y - 10);
    runtime.frame();
    ASSERT_EQ(w.selections.size(), 1u);
    EXPECT_EQ(w.selections[0].id, 1);
    // One button carries both forms of the reading, the long one and the short one, in a single
    // report.
    ASSERT_EQ(w.selections[0].leituras.size(), 2u);
    EXPECT_EQ(w.selections[0].leituras[1].versiculos, "1, 1. 26-31a (Forma Breve)");
    // The wiggle is under way 250 ms after the release and over by 800 ms, when the button must
    // stand exactly straight again.
    runtime.advance(250);
    EXPECT_GT(first->rotation, 10) << "the released button wiggles";
    runtime.advance(550);
    EXPECT_DOUBLE_EQ(first->rotation, 0);

    // Eleven units across: the row takes the finger and nothing opens.
    const double before = w.panel->row()->contentPosition();
    runtime.touch(engine::TouchPhase::began, at.x, at.y);
    // One unit past the limit hands the touch to the row. The next move, 100 units further, is
    // what has to carry the content by more than 50.
    runtime.touch(engine::TouchPhase::moved, at.x - 11, at.y);
    runtime.touch(engine::TouchPhase::moved, at.x - 111, at.y);
    runtime.touch(engine::TouchPhase::ended, at.x - 111, at.y);
    runtime.frame();
    EXPECT_EQ(w.selections.size(), 1u);
    EXPECT_LT(w.panel->row()->contentPosition(), before - 50);
    // No wiggle either: the button lost the touch and doesn't act as if it had been released.
    EXPECT_DOUBLE_EQ(first->rotation, 0);

    // Eleven units down does the same; a cancelled touch does nothing either.
    runtime.advance(1000);
    // The row has scrolled, so the button's place on the screen is worked out again; the old point
    // would miss it.
    const engine::Point now = LiturgyWorld::centreOf(*first->child(0));
    runtime.touch(engine::TouchPhase::began, now.x, now.y);
    runtime.touch(engine::TouchPhase::moved, now.x, now.y + 11);
    runtime.touch(engine::TouchPhase::ended, now.x, now.y + 11);
    runtime.touch(engine::TouchPhase::began, now.x, now.y);
    runtime.touch(engine::TouchPhase::cancelled, now.x, now.y);
    runtime.frame();
    EXPECT_EQ(w.selections.size(), 1u);
}

TEST(controleLiturgia, EachButtonOpensItsOwnTexts) {
    LiturgyWorld w;
    w.load(decemberUrl(24), liturgyFixture("varias-formas.json"));
    struct Expected {
        std::size_t button;
        int id;
        std::size_t forms;
        const char* titulo;
    };
    // The ids don't follow the row's order: the psalm is the second button but id 3, and the
    // second reading is the third button but id 2. Additional readings and prayers share id 5 and
    // are told apart by the texts passed along.
    const Expected expected[] = {
        {1, 3, 2, "S A L M O"}, {2, 2, 1, "Leitura do Livro do Gênesis"}, {3, 4, 1, "Proclamação do Evangelho de Jesus Cristo segundo Mateus"},
        {4, 5, 1, "Leitura do Livro do Êxodo"}, {7, 5, 1, "Coleta"}, {9, 5, 1, "Comunhão"},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.button);
        // Emptied on each round, so the size check below speaks of this tap alone.
        w.selections.clear();
        w.runtime().advance(800);  // the last wiggle is over: the button stands where it was drawn
        // Positions are negative, so std::max keeps the scroll within its end. Button 9 would need
        // -2250 but stops at -1500, where its centre, 2375 in the content, stands at 875 and is
        // still inside the row.
        w.panel->row()->setContentPosition(std::max(w.panel->row()->minPosition(), -250.0 * static_cast<double>(e.button)));
        w.tap(w.panel->readingButtonAt(e.button)->child(0));
        ASSERT_EQ(w.selections.size(), 1u);
        EXPECT_EQ(w.selections[0].id, e.id);
        ASSERT_EQ(w.selections[0].leituras.size(), e.forms);
        EXPECT_EQ(w.selections[0].leituras[0].titulo, e.titulo);
    }
}

TEST(controleLiturgia, AButtonWithNothingToReadDoesNothing) {
    LiturgyWorld w;
    // An empty list and an entry with a reference but no text both get a button. Tapping either
    // must report nothing.
    w.load(decemberUrl(24), R"({"leituras": {"primeiraLeitura": [], "evangelho": [{"referencia": "Jo 1, 1"}]}})");
    ASSERT_EQ(w.panel->readingButtonCount(), 2u);
    w.tap(w.panel->readingButtonAt(0)->child(0));
    w.tap(w.panel->readingButtonAt(1)->child(0));
    EXPECT_TRUE(w.selections.empty());
}

TEST(controleLiturgia, NextPriorAndCloseStepTheDayAndResetThePanel) {
    LiturgyWorld w;
    // The same body serves four dates, so the steps are told apart by the address asked for and
    // not by what the panel shows.
    for (int day : {23, 24, 25, 26}) w.fake().replyBody(decemberUrl(day), liturgyFixture("dia-comum.json"));
    w.tap(w.panel->btnIniciar());
    // Set after the first day has loaded, so that the panel can be seen between the tap on the
    // arrow and the reply.
    w.fake().hold(true);
    w.runtime().advance(1000);

    w.tap(w.panel->next());
    EXPECT_EQ(w.panel->addDias(), 1);
    EXPECT_EQ(w.fake().requestedUrls().back(), decemberUrl(25));
    // Stepping clears the old day at once: candle, title and buttons are back to their starting
    // state while the new reply is awaited.
    expectLook(w, {{}, "default", false, "LITURGIA DIÁRIA", 0});
    EXPECT_TRUE(shown(w.panel->progress()));
    w.fake().hold(false);
    w.runtime().frame();
    w.runtime().advance(1000);

    w.tap(w.panel->next());
    EXPECT_EQ(w.fake().requestedUrls().back(), decemberUrl(26)) << "next twice: the day after tomorrow";
    w.runtime().advance(1000);
    w.tap(w.panel->prior());
    w.runtime().advance(1000);
    w.tap(w.panel->prior());
    w.runtime().advance(1000);
    w.tap(w.panel->prior());
    // Two steps forward and three back: 24, 25, 26, 25, 24, 23, which leaves an offset of -1.
    EXPECT_EQ(w.fake().requestedUrls().back(), decemberUrl(23));
    EXPECT_EQ(w.panel->addDias(), -1);
    w.runtime().advance(1000);
    expectLook(w, {{"btnIniciado", "prior", "next"}, "roxo", true, "Quinta-feira da 4ª Semana do Advento", 6});

    w.tap(w.panel->btnIniciado());
    // Closing is reported as id -1 with no readings, the counterpart of the 0 reported at the
    // start.
    EXPECT_EQ(w.selections.back().id, -1);
    EXPECT_TRUE(w.selections.back().leituras.empty());
    // Closing also clears the offset; otherwise the next start would open on the 23rd instead of
    // today.
    EXPECT_EQ(w.panel->addDias(), 0);
    expectLook(w, idle);
    w.tap(w.panel->btnIniciar());
    EXPECT_EQ(w.fake().requestedUrls().back(), decemberUrl(24)) << "closing and starting again: today";
}

TEST(controleLiturgia, FromSaturday1600TheSundayIsShownFirstAndTheArrowsStepFromIt) {
    // 26 December 2026 is a Saturday, and 16:00 is the first minute at which the panel opens on
    // the Sunday.
    LiturgyWorld w("2026-12-26 16:00");
    // An empty object is enough of a reply here: the date line is worked out by the panel and
    // doesn't need one from the service.
    for (int day : {25, 26, 27, 28})
        w.fake().replyBody("https://liturgia.up.railway.app/v2/?dia=" + std::to_string(day) + "&mes=12&ano=2026", "{}");
    w.tap(w.panel->btnIniciar());
    EXPECT_EQ(w.panel->dia()->text(), "Domingo, 27 de dezembro");
    w.runtime().advance(1000);
    w.tap(w.panel->next());
    EXPECT_EQ(w.panel->dia()->text(), "Segunda-feira, 28 de dezembro");
    // Offered as soon as the day shown differs from the opening day.
    EXPECT_TRUE(shown(w.panel->hoje()));
    EXPECT_EQ(w.panel->hoje()->text(), "voltar a hoje");
    w.runtime().advance(1000);
    w.tap(w.panel->prior());
    w.runtime().advance(1000);
    w.tap(w.panel->prior());
    EXPECT_EQ(w.panel->dia()->text(), "Sábado, 26 de dezembro") << "the Saturday's own Vigil";
    w.runtime().advance(1000);
    w.tap(w.panel->prior());
    w.runtime().advance(1000);
    w.tap(w.panel->hoje());  // back to the day the panel opened on
    // Opening on 27, then next, prior three times, and the way back, which jumps from 25 straight
    // to 27 without asking for the 26th.
    const std::vector<std::string> days = {"dia=27", "dia=28", "dia=27", "dia=26", "dia=25", "dia=27"};
    ASSERT_EQ(w.fake().requestedUrls().size(), days.size());
    for (std::size_t k = 0; k < days.size(); ++k)
        EXPECT_NE(w.fake().requestedUrls()[k].find(days[k] + "&mes=12"), std::string::npos) << k;
    // The offset counts from the day the panel opened on, so the Sunday is 0 here although the
    // clock says Saturday.
    EXPECT_EQ(w.panel->addDias(), 0);
    EXPECT_EQ(w.panel->dia()->text(), "Domingo, 27 de dezembro");
    EXPECT_FALSE(shown(w.panel->hoje())) << "on the first day there is no way back to it";

    // One minute earlier the Saturday itself is asked for. No reply is canned for it, as the
    // request alone is of interest.
    LiturgyWorld before("2026-12-26 15:59");
    before.tap(before.panel->btnIniciar());
    EXPECT_EQ(before.fake().requestedUrls().at(0), decemberUrl(26));
}

TEST(controleLiturgia, RepliesWithoutReadingsStillOfferTheControls) {
    struct Case {
        const char* name;
        engine::HttpResponse reply;
        Look look;
        const char* logged;
    };
    // ok says that an answer arrived at all; the status is separate, which is why a 404 or a 500
    // is also built with ok set.
    auto reply = [](int status, std::string body) {
        engine::HttpResponse response;
        response.ok = true;
        response.status = status;
        response.body = std::move(body);
        return response;
    };
    // The flame burns although there is nothing to read: an answer came, unlike in the failed look
    // above.
    const Look bare{{"btnIniciado", "prior", "next"}, "default", true, "LITURGIA DIÁRIA", 0};
    // The rows fix what is tolerated. A section that is an empty list still gets a button, while
    // one of the wrong type is skipped and logged. A colour that is a number falls back to the
    // plain candle, and " VERDE " is trimmed and lowered first.
    const Case cases[] = {
        {"empty body", reply(200, ""), bare, "Resposta vazia"},
        {"HTML", reply(500, "<html><body>Internal Server Error</body></html>"), bare, "Erro ao decodificar JSON"},
        {"no liturgy that day", reply(404, liturgyFixture("nao-encontrada.json")), bare, "Resposta sem leituras"},
        {"unknown colour", reply(200, R"({"cor": "azul", "liturgia": "Dia", "leituras": {"salmo": []}})"),
         {{"btnIniciado", "prior", "next"}, "default", true, "Dia", 1}, "Cor sem vela: \"azul\""},
        {"wrong types", reply(200, R"({"cor": 3, "liturgia": [], "leituras": {"evangelho": {}}})"), bare,
         "Campo inválido ignorado: leituras.evangelho"},
        {"green", reply(200, R"({"cor": " VERDE ", "leituras": {}})"),
         {{"btnIniciado", "prior", "next"}, "verde", true, "LITURGIA DIÁRIA", 0}, "Requisição concluída!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so that the log holds no lines from the case before.
        LiturgyWorld w;
        w.fake().reply(decemberUrl(24), c.reply);
        w.tap(w.panel->btnIniciar());
        expectLook(w, c.look);
        EXPECT_TRUE(w.runtime().log().contains(c.logged));
        w.runtime().advance(1000);
        EXPECT_FALSE(shown(w.panel->progress()));
    }
}

TEST(controleLiturgia, AFailedRequestSaysSoKeepsItsControlsAndTriesAgain) {
    LiturgyWorld w;
    w.load(decemberUrl(24), liturgyFixture("dia-comum.json"));
    w.runtime().advance(1000);
    // Kept as a pointer: the check after the failure asks for the very same object, not merely for
    // equal contents.
    const nlohmann::json* earlier = w.panel->data();
    w.tap(w.panel->next());  // the 25th has no canned reply: the connection is refused
    EXPECT_TRUE(w.runtime().log().contains("Erro de conexão: Couldn't connect to server"));
    EXPECT_FALSE(w.panel->loading());
    expectLook(w, failed);
    // A refused connection is the one thing the user can act on, so the line names it and is
    // itself the button for trying again.
    ASSERT_TRUE(shown(w.panel->aviso()));
    EXPECT_EQ(w.panel->aviso()->text(), "Sem conexão.\nToque aqui para tentar de novo.");
    EXPECT_TRUE(shown(w.panel->progress())) << "it ends its turn";
    w.runtime().advance(1000);
    EXPECT_FALSE(shown(w.panel->progress()));
    EXPECT_EQ(w.panel->data(), earlier) << "the last reply is kept";

    // The service is back: a touch on the line asks for the same day again.
    w.fake().replyBody(decemberUrl(25), liturgyFixture("dia-comum.json"));
    w.tap(w.panel->aviso());
    EXPECT_EQ(w.fake().requestedUrls().back(), decemberUrl(25));
    // Trying again leaves the offset alone; the day asked for is still the one the arrow led to.
    EXPECT_EQ(w.panel->addDias(), 1);
    w.runtime().frame();
    EXPECT_FALSE(shown(w.panel->aviso()));
    expectLook(w, {{"btnIniciado", "prior", "next"}, "roxo", true, "Quinta-feira da 4ª Semana do Advento", 6});

    // A day the service has no liturgy for: its own word, and the same touch.
    w.runtime().advance(1000);
    engine::HttpResponse notFound;
    notFound.ok = true;
    // The service did answer, so this isn't a connection error, and the line must not speak of
    // one.
    notFound.status = 404;
    notFound.body = liturgyFixture("nao-encontrada.json");
    w.fake().reply(decemberUrl(26), notFound);
    w.tap(w.panel->next());
    w.runtime().frame();
    ASSERT_TRUE(shown(w.panel->aviso()));
    EXPECT_EQ(w.panel->aviso()->text(), "Não há liturgia cadastrada para esta data.\nToque aqui para tentar de novo.");
    for (const char* id : {"btnIniciado", "prior", "next"}) EXPECT_TRUE(shown(w.panel->group()->find(id))) << id;
    w.runtime().advance(1000);
    w.tap(w.panel->btnIniciado());
    expectLook(w, idle);
    // Closing takes the message away too; expectLook doesn't cover it, so it is checked on its
    // own.
    EXPECT_FALSE(shown(w.panel->aviso()));
}

TEST(controleLiturgia, AFailureSpeaksThePanelsLanguage) {
    LiturgyWorld w;
    w.scene->insert(w.panel->createNotice());
    // In this language the panel gives way to the notice, which has to be inserted first to have
    // something to tap.
    w.panel->setLanguage(3);
    EXPECT_FALSE(shown(w.panel->group())) << "the notice stands in its place";
    w.tap(w.panel->notice()->find("mostrarLiturgia"));
    ASSERT_TRUE(shown(w.panel->group())) << "shown anyway";
    // The body carries a Portuguese message of its own, which must not reach a panel set to
    // another language.
    w.fake().replyBody(decemberUrl(24), "{\"erro\": \"Não encontramos.\"}");
    w.tap(w.panel->btnIniciar());
    w.runtime().frame();
    EXPECT_EQ(w.panel->aviso()->text(), "No liturgy for this day.\nTouch here to try again.")
        << "the service's Portuguese word only in Portuguese";
    // The date line follows the panel's language as well.
    EXPECT_EQ(w.panel->dia()->text(), "Thursday, 24 December");
}

TEST(controleLiturgia, TheFlameFlickersThroughItsSixFramesEvery800Ms) {
    LiturgyWorld w;
    const auto* sprite = static_cast<const engine::SpriteObject*>(w.panel->vela()->find("fogo"));
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->isPlaying());
    EXPECT_EQ(sprite->sheet().path, "assets/fogo.png");
    EXPECT_EQ(sprite->sheet().frameWidth, 28);
    EXPECT_EQ(sprite->sheet().frameHeight, 76);
    std::vector<int> seen;
    const double start = w.runtime().now();
    while (w.runtime().now() - start < 1600) {
        // Recorded only when the frame changes, so the list holds the order of the frames and not
        // how long each one stayed.
        if (seen.empty() || seen.back() != sprite->sheetFrame()) seen.push_back(sprite->sheetFrame());
        w.runtime().frame();
    }
    // Four pictures played forth and back make six steps in 800 ms, about 133 ms each; 1600 ms
    // covers two rounds, or twelve entries.
    const std::vector<int> twice = {1, 2, 3, 4, 3, 2, 1, 2, 3, 4, 3, 2};
    // Only as many entries as were seen are compared, because the last change may fall just
    // outside the measured time.
    EXPECT_EQ(seen, std::vector<int>(twice.begin(), twice.begin() + static_cast<long>(seen.size())));
    EXPECT_GE(seen.size(), 11u);
    // Child 0 is drawn first, so the glow lies behind the flame.
    const auto* glow = static_cast<const engine::ImageObject*>(w.panel->vela()->child(0));
    EXPECT_EQ(glow->path, "assets/brilho.png") << "drawn below the flame";
}

}  // namespace
}  // namespace terco
