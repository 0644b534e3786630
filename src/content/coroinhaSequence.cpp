// The Little Crown of Our Lady: the start prompt, then the 63 entries of the
// Crown in order. Which entries are beads is read from the Portuguese text
// whatever the language, so every language lights the same fifteen beads.
#include "content/chapletSequence.hpp"
#include "content/languageTable.hpp"
#include "content/narrationPaths.hpp"
#include "content/stepMaker.hpp"

namespace terco::content {

Sequence buildCoroinha(const SequenceOptions& options) {
    const LanguageTexts& t = textsFor(options.language);
    const std::array<std::string, 63>& pt = textsPt().coroinha;
    const StepMaker make(options.language);
    constexpr int firstBeadEntry = 4;  // entries 1 to 3 open the chaplet
    Sequence steps;
    steps.push_back(make(t.startPrompt));
    int bead = 0, aveMarias = 0;
    for (int entry = 1; entry <= static_cast<int>(t.coroinha.size()); ++entry) {
        PrayerStep step = make(t.coroinha[entry - 1], narration::coroinha(entry));
        const std::string& marker = pt[entry - 1];
        const bool aveMaria = marker.find("Ave Maria") != std::string::npos;
        const bool paiNosso = marker.find("Pai Nosso") != std::string::npos;
        if (entry >= firstBeadEntry && (aveMaria || paiNosso)) {
            step.isNode = true;
            step.indexConta = ++bead;
            step.tpConta = aveMaria ? contaPequena : contaGrande;
            // Numbered within their group, as the rosary's are.
            aveMarias = aveMaria ? aveMarias + 1 : 0;
            if (aveMaria) step.text = numbered(aveMarias, step.text);
        }
        steps.push_back(step);
    }
    return steps;
}

}  // namespace terco::content
