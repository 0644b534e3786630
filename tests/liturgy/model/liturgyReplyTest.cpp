/*
 * Hands made-up HTTP responses to readReply and checks what it draws from them: log lines, candle,
 * title, buttons and the parsed JSON it keeps. The texts come in a second step, when readingsOf
 * takes one button together with that JSON and returns the forms to show. Bad input is expected to
 * cost only the part it touches: a wrong field is logged and skipped, while a body that cannot be
 * decoded leaves no data at all. The last tests cover limits on size and on what outside text may
 * put in the log.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "liturgy/fixtures.hpp"
#include "liturgy/liturgyReply.hpp"

namespace terco {
namespace {

using testing::liturgyFixture;

// ok says that the exchange itself worked, whatever the status, so a 404 or 500 built here still
// has its body read and is no transport error.
engine::HttpResponse replyOf(std::string body, int status = 200) {
    engine::HttpResponse response;
    response.ok = true;
    response.status = status;
    response.body = std::move(body);
    return response;
}

// Keeps the order of the buttons, which the tests compare too: the psalm (3) stands before the
// second reading (2), and the extras and prayers share the id 5.
std::vector<int> idsOf(const liturgyReply& reply) {
    std::vector<int> ids;
    for (const readingButton& button : reply.buttons) ids.push_back(button.id);
    return ids;
}

// Compares whole lines, so a message that merely contains the wanted text does not count.
bool logged(const liturgyReply& reply, const std::string& line) {
    for (const std::string& entry : reply.log)
        if (entry == line) return true;
    return false;
}

// Pairs a button with the JSON of the same reply, which is where readingsOf looks for the texts.
// at() makes a missing button an exception, and so a failed test, instead of a read past the end.
readingList released(const liturgyReply& reply, std::size_t button) {
    return readingsOf(reply.buttons.at(button), reply.data.get());
}

TEST(readReply, AnOrdinaryDay) {
    const liturgyReply reply = readReply(replyOf(liturgyFixture("dia-comum.json")));
    EXPECT_FALSE(reply.transportError);
    EXPECT_EQ(reply.log, std::vector<std::string>{"Requisição concluída!"});
    EXPECT_EQ(reply.candle, "roxo");
    EXPECT_EQ(reply.title, "Quinta-feira da 4ª Semana do Advento") << "whole: the panel fits it to its room";
    ASSERT_NE(reply.data, nullptr);
    EXPECT_EQ(reply.data->at("data"), "24/12/2026") << "kept whole";

    // No second reading on this day: its array is empty.
    EXPECT_EQ(idsOf(reply), (std::vector<int>{1, 3, 4, 5, 5, 5}));
    // The three lists run parallel to the ids above. The prayers share both id and sign, so their
    // captions and icons are what tells them apart.
    const char* labels[] = {"1ª", "", "Ev.", "♰", "♰", "♰"};
    const char* icons[] = {"leitura", "salmo", "evangelho", "coleta", "oferenda", "comunhao"};
    const char* captions[] = {"", "", "", "Coleta", "Oferendas", "Comunhão"};  // the prayers' cards are named
    for (std::size_t k = 0; k < reply.buttons.size(); ++k) {
        EXPECT_EQ(reply.buttons[k].label, labels[k]) << k;
        EXPECT_EQ(reply.buttons[k].icon, std::string("assets/liturgia/liturgia_lv_") + icons[k] + ".png") << k;
        EXPECT_EQ(reply.buttons[k].caption, captions[k]) << k;
    }

    // One form each: the first reading, the psalm (its refrain first) and the collect.
    struct Form {
        std::size_t button;
        const char* titulo;
        const char* livro;
        const char* versiculos;
        const char* textStart;
    };
    // A reference is split after the book: "2Sm" goes to livro and the rest to versiculos. The
    // verse number is still glued to its word in "1Quando", as spacing it is the work of
    // formatBibleText and not of this step.
    const Form forms[] = {
        {0, "Leitura do Segundo Livro de Samuel", "2Sm", "7, 1-5. 8b-12. 14a. 16", "1Quando o rei Davi"},
        {1, "S A L M O", "Sl", "88(89)", "Refrão: Ó Senhor, eu cantarei eternamente o vosso amor.\n— Ó Senhor"},
        {3, "Coleta", "", "", "Apressai-vos, Senhor Jesus"},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.titulo);
        const readingList list = released(reply, form.button);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].titulo, form.titulo);
        EXPECT_EQ(list[0].livro, form.livro);
        EXPECT_EQ(list[0].versiculos, form.versiculos);
        EXPECT_EQ(list[0].texto.rfind(form.textStart, 0), 0u);
    }
    EXPECT_EQ(released(reply, 4).at(0).titulo, "Oferendas");
    EXPECT_EQ(released(reply, 5).at(0).titulo, "Comunhão");
}

TEST(readReply, ADayOfSeveralFormsAndExtras) {
    const liturgyReply reply = readReply(replyOf(liturgyFixture("varias-formas.json")));
    EXPECT_EQ(reply.log, std::vector<std::string>{"Requisição concluída!"});
    EXPECT_EQ(reply.candle, "branco") << "\" BRANCO \" trimmed and made small";
    EXPECT_EQ(reply.title, "Vigília Pascal");
    EXPECT_EQ(idsOf(reply), (std::vector<int>{1, 3, 2, 4, 5, 5, 5, 5, 5, 5}));

    struct Extra {
        const char* label;
        const char* caption;
        const char* iconKind;
    };
    // An extra's tipo decides its label: "Terceira Leitura" becomes "3ª". Without a tipo the label
    // is "*" and a caption names the card.
    const Extra extras[] = {
        {"3ª", "", "leitura"},           // tipo "Terceira Leitura"
        {"", "Salmo", "outros"},         // tipo "Salmo": no label, so a caption
        {"*", "Epístola", "epistola"},   // no tipo
    };
    for (std::size_t k = 0; k < 3; ++k) {
        // The extras begin at index 4, straight after the four fixed readings; the remaining three
        // buttons follow them.
        const readingButton& button = reply.buttons[4 + k];
        EXPECT_EQ(button.label, extras[k].label) << k;
        EXPECT_EQ(button.caption, extras[k].caption) << k;
        EXPECT_EQ(button.icon, std::string("assets/liturgia/liturgia_lv_") + extras[k].iconKind + ".png") << k;
    }

    // Both forms of the first reading sit behind one button, each with its own reference. The note
    // on the long or short form stays part of versiculos.
    const readingList first = released(reply, 0);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].livro, "Gn");
    EXPECT_EQ(first[0].versiculos, "1, 1-2, 2 (Forma Longa)");
    EXPECT_EQ(first[1].versiculos, "1, 1. 26-31a (Forma Breve)");
    EXPECT_EQ(released(reply, 1).size(), 2u) << "two psalms";
    const readingList third = released(reply, 4);
    ASSERT_EQ(third.size(), 1u);
    EXPECT_EQ(third[0].titulo, "Leitura do Livro do Êxodo");
    EXPECT_EQ(third[0].livro, "Ex") << "an extra reading keeps its reference";
    EXPECT_EQ(third[0].versiculos, "14, 15-15, 1");
}

TEST(readReply, TheServicesAnswerForADayWithoutLiturgy) {
    // The error comes as JSON with status 404, so it is decoded like any other reply, and the
    // service's own message is quoted in the log.
    const liturgyReply reply = readReply(replyOf(liturgyFixture("nao-encontrada.json"), 404));
    EXPECT_EQ(reply.log, (std::vector<std::string>{"Requisição concluída!",
                                                   "Resposta sem leituras: \"Não há liturgia cadastrada para esta data.\""}));
    EXPECT_FALSE(reply.transportError);
    EXPECT_FALSE(reply.candle);
    EXPECT_FALSE(reply.title);
    EXPECT_TRUE(reply.buttons.empty());
    ASSERT_NE(reply.data, nullptr) << "an error object still replaces the last reply";
    EXPECT_EQ(reply.data->at("data"), "01/01/1900");
}

TEST(readReply, BadRepliesOfEveryShape) {
    struct Case {
        const char* name;
        engine::HttpResponse response;
        std::vector<int> ids;
        std::optional<std::string> candle;
        std::vector<std::string> lines;  // logged, among others
        bool keepsData;
    };
    engine::HttpResponse refused;
    refused.error = "Couldn't connect to server";
    // Empty arrays still give buttons 1, 3 and 4, but none for the second reading, which a day may
    // lack. In the last case the gospel is a string and loses its button, while the second reading
    // keeps one although its entry has no text. The three 5s there are the two extras that are
    // objects and the communion prayer; the number 3 among the extras and the collect given as an
    // array drop out.
    const Case cases[] = {
        {"connection refused", refused, {}, std::nullopt, {"Erro de conexão: Couldn't connect to server"}, false},
        {"empty body", replyOf(""), {}, std::nullopt, {"Requisição concluída!", "Resposta vazia"}, false},
        {"500 with HTML", replyOf("<html><body><h1>500 Internal Server Error</h1></body></html>", 500), {},
         std::nullopt, {"Erro ao decodificar JSON"}, false},
        {"404 with HTML", replyOf("<!DOCTYPE html><title>404</title>", 404), {}, std::nullopt,
         {"Erro ao decodificar JSON"}, false},
        {"cut-off JSON", replyOf(R"({"cor": "Verde", "leituras": {"primeira)"), {}, std::nullopt,
         {"Erro ao decodificar JSON"}, false},
        {"leituras a string, cor a number", replyOf(R"({"leituras": "nenhuma", "cor": 3})"), {}, std::nullopt,
         {"Campo inválido ignorado: cor", "Campo inválido ignorado: leituras", "Resposta sem leituras"}, true},
        {"unknown colour", replyOf(R"({"cor": "Azul", "leituras": {}})"), {}, "default", {"Cor sem vela: \"Azul\""},
         true},
        {"not an object", replyOf("[1, 2, 3]"), {}, std::nullopt, {"Resposta sem leituras"}, true},
        {"a bare string", replyOf("\"liturgia\""), {}, std::nullopt, {"Resposta sem leituras"}, true},
        {"prayers without readings", replyOf(R"({"oracoes": {"coleta": "Ó Deus"}})"), {}, std::nullopt,
         {"Resposta sem leituras"}, true},
        {"empty arrays", replyOf(R"({"leituras": {"primeiraLeitura": [], "salmo": [], "segundaLeitura": [],
                                                  "evangelho": [], "extras": []}})"),
         {1, 3, 4}, std::nullopt, {"Requisição concluída!"}, true},
        {"entries of the wrong kind",
         replyOf(R"({"liturgia": 7, "leituras": {"primeiraLeitura": [1, {"texto": "a"}], "salmo": [{"texto": "b"}],
                     "segundaLeitura": [{"titulo": "sem texto"}], "evangelho": "Jo 1",
                     "extras": [3, {"titulo": 5, "texto": "c"}, {"titulo": "Salmo"}]},
                     "oracoes": {"coleta": ["Ó Deus"], "comunhao": "Senhor"}})"),
         {1, 3, 2, 5, 5, 5}, std::nullopt,
         {"Campo inválido ignorado: liturgia", "1 entradas sem texto ignoradas em leituras.primeiraLeitura",
          "1 entradas sem refrao ignoradas em leituras.salmo", "1 entradas sem texto ignoradas em leituras.segundaLeitura",
          "Campo inválido ignorado: leituras.evangelho", "1 entradas inválidas ignoradas em leituras.extras",
          "Campo inválido ignorado: leituras.extras[1].titulo", "Texto extra sem texto: leituras.extras[2]",
          "Campo inválido ignorado: oracoes.coleta"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const liturgyReply reply = readReply(c.response);
        EXPECT_EQ(reply.transportError, !c.response.ok);
        EXPECT_EQ(idsOf(reply), c.ids);
        // A cor of the wrong type leaves the candle unset, whereas a colour that is text but
        // unknown gives "default".
        EXPECT_EQ(reply.candle, c.candle);
        EXPECT_FALSE(reply.title);
        for (const std::string& line : c.lines) EXPECT_TRUE(logged(reply, line)) << "not logged: " << line;
        // What counts is whether the body could be decoded: even a bare string or an array is
        // kept, though it holds no readings.
        EXPECT_EQ(reply.data != nullptr, c.keepsData);
    }
}

TEST(readingsOf, EntriesWithoutTheirTextGiveNoForm) {
    // Readings need a texto, psalms a refrao. Of the three first readings the one whose texto is a
    // number drops out, leaving two; the psalm entry with verses but no refrain drops out as well.
    const liturgyReply reply = readReply(replyOf(R"({"leituras": {
        "primeiraLeitura": [{"referencia": "Is 7,10-14", "texto": "a"}, {"texto": 4}, {"texto": "b", "titulo": 9}],
        "salmo": [{"referencia": "Sl 23", "refrao": "O Senhor é o pastor"}, {"texto": "sem refrão"}],
        "segundaLeitura": [{"titulo": "sem texto"}],
        "evangelho": []}})"));
    ASSERT_EQ(idsOf(reply), (std::vector<int>{1, 3, 2, 4}));
    const readingList first = released(reply, 0);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].livro, "Is");
    EXPECT_EQ(first[0].versiculos, "7,10-14");
    EXPECT_FALSE(first[1].titulo) << "a titulo of the wrong type counts as none";
    EXPECT_EQ(first[1].livro, "") << "no referencia: no reference";
    const readingList psalm = released(reply, 1);
    ASSERT_EQ(psalm.size(), 1u);
    EXPECT_EQ(psalm[0].texto, "Refrão: O Senhor é o pastor\n") << "a refrain without verses";
    // The second reading has a button but no usable entry, and the gospel an empty array: a button
    // can therefore lead to an empty list, and callers must allow for that.
    EXPECT_TRUE(released(reply, 2).empty());
    EXPECT_TRUE(released(reply, 3).empty());
    // No kept JSON gives an empty list, not a crash.
    EXPECT_TRUE(readingsOf(reply.buttons[0], nullptr).empty());
}

TEST(readReply, OversizedRepliesAreCutToWhatTheScreenHolds) {
    nlohmann::json reply = {{"leituras", {{"primeiraLeitura", nlohmann::json::array()}, {"extras", nlohmann::json::array()}}}};
    for (int k = 0; k < 20; ++k) reply["leituras"]["primeiraLeitura"].push_back({{"texto", "forma " + std::to_string(k)}});
    for (int k = 0; k < 100; ++k) reply["leituras"]["extras"].push_back({{"titulo", "Leitura"}, {"texto", "t"}});
    // The inner braces make one object and the outermost the array around it, because a reading is
    // a list of forms.
    reply["leituras"]["evangelho"] = {{{"texto", std::string(6u << 20, 'a')}}};  // 6 MiB of one word
    const liturgyReply read = readReply(replyOf(reply.dump()));
    // One first reading, one gospel and 100 extras would make 102 buttons; 40 stay, and the line
    // below reports the other 62.
    EXPECT_EQ(read.buttons.size(), 40u);
    EXPECT_TRUE(logged(read, "62 textos ignorados: mais de 40"));
    EXPECT_EQ(released(read, 0).size(), 8u) << "the numbered circles that fit on the paper";
    // Button 1 is the gospel here, since this reply has neither psalm nor second reading. The
    // limits are on buttons and forms, not on the length of a text.
    EXPECT_EQ(released(read, 1).at(0).texto.size(), 6u << 20) << "the text itself is kept";

    // Nesting far deeper than any reply: read, and no readings in it.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The brackets balance, so this is valid JSON and no decoding error is due; reading it must
    // not use up the stack at 100,000 levels.
    EXPECT_TRUE(logged(readReply(replyOf(deep)), "Resposta sem leituras"));
}

}  // namespace
}  // namespace terco

namespace terco {
namespace {

// What the service or the network says reaches the log as one line of the
// app's own: the README reads "save" and "scene" lines as the record of
// saves and scenes, and a reply must not be able to write one.
TEST(readReply, OutsideTextCannotForgeALogLine) {
    const std::string forged = "x\nsave TercoSettings.json ok\nscene forged";
    engine::HttpResponse refused;
    refused.error = forged;
    // Four ways in for outside text: the service's error message, a colour name quoted back in the
    // log, a message of over 1 MiB ending in other line separators, and the network's own error.
    const engine::HttpResponse replies[] = {
        replyOf(nlohmann::json{{"erro", forged}}.dump()),
        replyOf(nlohmann::json{{"cor", forged}, {"leituras", nlohmann::json::object()}}.dump()),
        replyOf(nlohmann::json{{"erro", std::string(1 << 20, 'x') + "\r\u2028"}}.dump()),
        refused,
    };
    for (const engine::HttpResponse& response : replies) {
        const liturgyReply reply = readReply(response);
        ASSERT_FALSE(reply.log.empty());
        for (const std::string& line : reply.log) {
            // Cut to 80 bytes so that a failure on the flooded case does not flood the test output
            // too.
            SCOPED_TRACE(line.substr(0, 80));
            EXPECT_EQ(line.find_first_of("\n\r"), std::string::npos);
            // U+2028 is Unicode's line separator, which some viewers show as a new line although
            // it is neither \n nor \r.
            EXPECT_EQ(line.find("\u2028"), std::string::npos);
            EXPECT_LT(line.size(), 400u) << "a flood is cut";
        }
    }
    // The line breaks come out as a backslash and an n, so the log still shows what was sent, but
    // on one line. serviceMessage below keeps the same text unescaped.
    EXPECT_EQ(readReply(replies[0]).log.back(),
              "Resposta sem leituras: \"x\\nsave TercoSettings.json ok\\nscene forged\"");
    EXPECT_EQ(readReply(replies[0]).serviceMessage, forged) << "the panel shows it on a line of its own";
}

}  // namespace
}  // namespace terco
