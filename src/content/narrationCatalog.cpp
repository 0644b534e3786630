#include "content/narrationCatalog.hpp"

#include "content/languageTable.hpp"
#include "content/misterioTable.hpp"
#include "content/narrationPaths.hpp"
#include "content/stepMaker.hpp"

namespace terco::content {

std::vector<Narration> narrationCatalog() {
    const LanguageTexts& t = textsPt();
    std::vector<Narration> list = {
        {narration::sinalDaCruz, t.sinalDaCruz},
        {narration::vindeEspiritoSanto, t.vindeEspiritoSanto},
        {narration::oferecimento, t.oferecimento},
        {narration::credo, t.credo},
        {narration::paiNosso, t.paiNosso},
        {narration::aveMaria, t.aveMaria},
        {narration::gloria, t.gloria},
        {narration::meuJesus, t.meuJesus},
        {narration::agradecimento, t.agradecimento},
        {narration::salveRainha, t.salveRainha},
        {narration::emNomeDoPai, t.emNomeDoPai},
        {narration::eternoPai, t.eternoPai},
        {narration::pelaSuaDolorosa, t.pelaSuaDolorosa},
        {narration::deusSanto, spokenThreeTimes(t.deusSanto)},
        {narration::sangueAgua, t.sangueAgua},
        {narration::jesusEuConfio, t.jesusEuConfio},
        {narration::credoLibertacao, t.credo},
        {narration::salveRainhaLibertacao, t.salveRainha},
        {narration::emNomeDoPaiLibertacao, t.emNomeDoPai},
    };
    const MisterioTable& misterios = misterioTable(portugues);
    for (int dia = 2; dia <= 5; ++dia)
        for (const MisterioEntry& entry : misterios.slot(dia).entries)
            if (entry.audio) list.push_back({*entry.audio, entry.text});
    for (int n = 1; n <= static_cast<int>(t.jaculatorias.size()); ++n)
        list.push_back({narration::jaculatoria(n), t.jaculatorias[n - 1]});
    for (int n = 1; n <= static_cast<int>(t.ladainha.size()); ++n)
        if (!t.ladainha[n - 1].empty()) list.push_back({narration::ladainha(n), t.ladainha[n - 1]});
    for (int n = 1; n <= static_cast<int>(t.coroinha.size()); ++n)
        if (!t.coroinha[n - 1].empty()) list.push_back({narration::coroinha(n), t.coroinha[n - 1]});
    for (int n = 1; n <= static_cast<int>(t.libertacao.size()); ++n)
        list.push_back({narration::libertacao(n), t.libertacao[n - 1]});
    return list;
}

}  // namespace terco::content
