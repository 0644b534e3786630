/*
 * Pairs narration paths with the words to be spoken, for one language or for the four in turn.
 * Portuguese paths go through inLanguage, so one sequence of calls serves all the languages and
 * only the folder and the texts differ. A prayer that Liberation has recorded separately is listed
 * again under its second path.
 */
#include "content/narrationCatalog.hpp"

#include "content/languageTable.hpp"
#include "content/misterioTable.hpp"
#include "content/narrationPaths.hpp"
#include "content/stepMaker.hpp"

namespace terco::content {

std::vector<Narration> narrationCatalog(int language) {
    const LanguageTexts& t = textsFor(language);
    std::vector<Narration> list;
    // `portuguesePath` names the recording; the language's own is in its folder.
    auto add = [&](const std::string& portuguesePath, const std::string& text) {
        list.push_back({narration::inLanguage(portuguesePath, language), text, language});
    };
    add(narration::sinalDaCruz, t.sinalDaCruz);
    add(narration::vindeEspiritoSanto, t.vindeEspiritoSanto);
    add(narration::oferecimento, t.oferecimento);
    add(narration::credo, t.credo);
    add(narration::paiNosso, t.paiNosso);
    add(narration::aveMaria, t.aveMaria);
    add(narration::gloria, t.gloria);
    add(narration::meuJesus, t.meuJesus);
    add(narration::agradecimento, t.agradecimento);
    add(narration::salveRainha, t.salveRainha);
    add(narration::emNomeDoPai, t.emNomeDoPai);
    add(narration::eternoPai, t.eternoPai);
    add(narration::pelaSuaDolorosa, t.pelaSuaDolorosa);
    // The text table holds this prayer once; the recording needs it three times over, without the
    // "(3 times)" note meant for the screen.
    add(narration::deusSanto, spokenThreeTimes(t.deusSanto));
    add(narration::sangueAgua, t.sangueAgua);
    add(narration::jesusEuConfio, t.jesusEuConfio);
    add(narration::credoLibertacao, t.credo);
    add(narration::salveRainhaLibertacao, t.salveRainha);
    add(narration::emNomeDoPaiLibertacao, t.emNomeDoPai);
    for (int set = 1; set <= 4; ++set)
        for (int position = 1; position <= 5; ++position)
            add(narration::misterio(set, position), t.misterios[set - 1][position - 1]);
    for (int n = 1; n <= static_cast<int>(t.jaculatorias.size()); ++n)
        add(narration::jaculatoria(n), t.jaculatorias[n - 1]);
    for (int n = 1; n <= static_cast<int>(t.ladainha.size()); ++n)
        if (!t.ladainha[n - 1].empty()) add(narration::ladainha(n), t.ladainha[n - 1]);
    for (int n = 1; n <= static_cast<int>(t.coroinha.size()); ++n)
        if (!t.coroinha[n - 1].empty()) add(narration::coroinha(n), t.coroinha[n - 1]);
    // These take audio1 to audio5; the shared prayers in the same folder use 11 to 13, so no path
    // repeats.
    for (int n = 1; n <= static_cast<int>(t.libertacao.size()); ++n)
        add(narration::libertacao(n), t.libertacao[n - 1]);
    return list;
}

std::vector<Narration> narrationCatalog() {
    std::vector<Narration> all;
    for (int language = 1; language <= 4; ++language) {
        std::vector<Narration> one = narrationCatalog(language);
        all.insert(all.end(), one.begin(), one.end());
    }
    return all;
}

}  // namespace terco::content
