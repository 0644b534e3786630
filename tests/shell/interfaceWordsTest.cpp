// The words of the screens after their review in four languages: the texts
// that were wrong read as they should, and Spanish and Italian speak to the
// user in one register (tú, tu) on every screen, as the settings do.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "content/languageTable.hpp"
#include "home/soundStepTexts.hpp"
#include "liturgy/liturgyWords.hpp"
#include "prayer/misteriosAnima.hpp"
#include "shell/idiomaTerco.hpp"

namespace terco {
namespace {

// The screens' short texts in one language.
struct Words {
    explicit Words(int language) { idioma.set(language); }
    SettingsRecord settings;
    idiomaTerco idioma{settings, [] { return std::string("pt_BR"); }};
};

TEST(InterfaceWords, ReviewedTextsReadAsTheyShould) {
    const Words pt(1), es(2), it(4);
    const struct {
        int language;
        std::string shown, expected;
    } cases[] = {
        // "Click" is English: the Portuguese verb is "clicar", "clique" to a user.
        {1, content::textsFor(1).startPrompt, "Clique no botão abaixo para começar"},
        {2, content::textsFor(2).startPrompt, "Haz clic en el botón de abajo para empezar"},
        {4, it.idioma.text("CONTINUAR"), "Continua"},
        {4, it.idioma.text("INICIAR"), "Inizia"},
        {4, it.idioma.text("FECHAR"), "Chiudi"},
        {1, weekdaysOfSet(pt.idioma, 1), "SEG, SÁB"},
        {2, weekdaysOfSet(es.idioma, 2), "MAR, VIE"},
        {4, weekdaysOfSet(it.idioma, 3), "MER, DOM"},
        {2, soundStepDescription(2, narrationSpeedTexts(2), 2), "Ahora: Normal. Toca para cambiar."},
        {2, wordsFor(2).tryAgain, "Toca aquí para intentarlo de nuevo."},
        {2, wordsFor(2).showAnyway, "Mostrar de todos modos"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.shown, c.expected) << "language " << c.language;
}

// Every text of the screens in `language` that a user reads as an
// instruction or a label.
std::vector<std::string> screenTexts(int language) {
    const Words words(language);
    const idiomaTerco& idioma = words.idioma;
    std::vector<std::string> texts{content::textsFor(language).startPrompt};
    for (const char* key : {"SETTING_CHK", "IDIOMA_CHK", "MISTERIO_CHK", "ENTENDI", "LOJA_INDISPONIVEL",
                            "DOACAO_INDISPONIVEL", "PRODUTOS_INDISPONIVEIS", "DOACAO_NAO_CONCLUIDA"})
        texts.push_back(idioma.text(key));
    for (const OptionText& option : idioma.getOption()) {
        texts.push_back(option.text);
        texts.push_back(option.description);
    }
    for (int step = 1; step <= 3; ++step) {
        texts.push_back(soundStepDescription(language, narrationSpeedTexts(language), step));
        texts.push_back(soundStepDescription(language, musicLevelTexts(language), step));
    }
    const liturgyWords& liturgy = wordsFor(language);
    for (const char* text : {liturgy.noConnection, liturgy.noLiturgy, liturgy.tryAgain, liturgy.backToToday,
                             liturgy.onlyPortuguese, liturgy.showAnyway})
        texts.push_back(text);
    return texts;
}

TEST(InterfaceWords, SpanishAndItalianSpeakToTheUserInOneRegister) {
    const struct {
        int language;
        const char* formal;  // the formal imperatives a screen might use
    } cases[] = {
        {2, R"(\b(Toque|Haga|Seleccione|Marque|Pulse|Intente|Elija|Presione|Cambie|Vuelva)\b)"},
        {4, R"(\b(Tocchi|Selezioni|Prema|Riprovi|Scelga|Faccia|Cambi)\b)"},
    };
    for (const auto& c : cases) {
        const std::regex formal(c.formal);
        for (const std::string& text : screenTexts(c.language))
            EXPECT_FALSE(std::regex_search(text, formal)) << "language " << c.language << ": \"" << text << "\"";
    }
}

}  // namespace
}  // namespace terco
