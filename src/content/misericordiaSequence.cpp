// The chaplet of Divine Mercy, prayed on the rosary-shaped chain. Bead 1,
// the large bead next to the crucifix, belongs to no step: the opening
// prayers start on bead 2, and the Eternal Father of each later decade lies
// on the large bead between two decades.
#include "content/chapletSequence.hpp"
#include "content/languageTable.hpp"
#include "content/narrationPaths.hpp"
#include "content/stepMaker.hpp"

namespace terco::content {

Sequence buildMisericordia(const SequenceOptions& options) {
    const LanguageTexts& t = textsFor(options.language);
    const StepMaker make(options.language);
    Sequence steps;
    auto unbeaded = [&](const std::string& text, const char* audio) {
        PrayerStep step = make(text, audio);
        step.tpConta = semConta;
        steps.push_back(step);
    };

    steps.push_back(make(t.startPrompt));
    steps.push_back(make(t.emNomeDoPai, narration::emNomeDoPai));
    steps.push_back(make.bead(t.paiNosso, narration::paiNosso, 2, contaGrande));
    steps.push_back(make.bead(t.aveMaria, narration::aveMaria, 3, contaPequena));
    steps.push_back(make.bead(t.credo, narration::credo, 4, contaPequena));
    steps.push_back(make.bead(t.eternoPai, narration::eternoPai, 5, contaGrande));
    for (int d = 1; d <= 5; ++d) {
        for (int k = 1; k <= 10; ++k) {
            const int bead = 5 + 11 * (d - 1) + k;
            steps.push_back(
                make.bead(numbered(k, t.pelaSuaDolorosa), narration::pelaSuaDolorosa, bead, contaPequena));
        }
        // After the fifth decade the closing prayers follow instead.
        if (d < 5) steps.push_back(make.bead(t.eternoPai, narration::eternoPai, 5 + 11 * d, contaPequena));
    }
    unbeaded(shownThreeTimes(t.deusSanto, t.tresVezes), narration::deusSanto);
    unbeaded(t.sangueAgua, narration::sangueAgua);
    unbeaded(t.jesusEuConfio, narration::jesusEuConfio);
    unbeaded(t.emNomeDoPai, narration::emNomeDoPai);
    return steps;
}

}  // namespace terco::content
