// The rosary of Liberation: five decades of ten groups of the first four
// invocations, each decade closed by the fifth. Its narration is its own
// recording set (assets/audio/liberta/), also for the Creed, the Hail, Holy
// Queen and the closing sign of the cross.
#include "content/chapletSequence.hpp"
#include "content/languageTable.hpp"
#include "content/narrationPaths.hpp"
#include "content/stepMaker.hpp"

namespace terco::content {

Sequence buildLibertacao(const SequenceOptions& options) {
    const LanguageTexts& t = textsFor(options.language);
    const StepMaker make(options.language);
    Sequence steps;
    auto unbeaded = [&](const std::string& text, const std::string& audio) {
        PrayerStep step = make(text, audio);
        step.tpConta = semConta;
        steps.push_back(step);
    };

    steps.push_back(make(t.startPrompt));
    steps.push_back(make(t.credo, narration::credoLibertacao));
    for (int d = 1; d <= 5; ++d) {
        for (int k = 1; k <= 10; ++k) {
            steps.push_back(
                make.bead(t.libertacao[0], narration::libertacao(1), 11 * (d - 1) + k, contaPequena));
            for (int invocation = 2; invocation <= 4; ++invocation)
                unbeaded(t.libertacao[invocation - 1], narration::libertacao(invocation));
        }
        steps.push_back(make.bead(t.libertacao[4], narration::libertacao(5), 11 * d, contaPequena));
    }
    unbeaded(t.salveRainha, narration::salveRainhaLibertacao);
    unbeaded(t.emNomeDoPai, narration::emNomeDoPaiLibertacao);
    return steps;
}

}  // namespace terco::content
