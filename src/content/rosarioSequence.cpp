// The rosary of Our Lady: an opening block, five decades of the mystery set
// in slot `dia`, optionally three ejaculations after the opening and after
// each decade, optionally the litany, then the closing prayers. The layout
// does not depend on the mystery set, so full-rosary mode can rebuild the
// list for the next set and keep every position.
#include <algorithm>

#include "content/chapletSequence.hpp"
#include "content/languageTable.hpp"
#include "content/misterioTable.hpp"
#include "content/narrationPaths.hpp"
#include "content/stepMaker.hpp"

namespace terco::content {
namespace {

constexpr int ejaculationsPerBlock = 3;
constexpr int aveMariasPerDecade = 10;
constexpr int beadsPerDecade = 11;
// The number after the fifth decade's last Hail Mary, 5 + 11 * 4 + 10 = 59.
constexpr int medalBead = 60;

// Appends steps in the order they are prayed, with build fixing the order of the blocks. The
// opening is 11 steps and each decade 14, which gives the ends 11, 25, 39, 53, 67 and 81 that
// rosarioRemapping.hpp lists; adding or dropping a step here means changing those positions too.
class RosarioBuilder {
public:
    explicit RosarioBuilder(const SequenceOptions& options)
        : options_(options),
          texts_(textsFor(options.language)),
          set_(misterioTable(options.language).slot(options.dia)),
          make_(options.language) {}

    Sequence build() {
        opening();
        for (int m = 1; m <= 5; ++m) decade(m);
        if (options_.ladainha) ladainha();
        closing();
        // Returning a member moves it only with the explicit std::move, and that leaves the
        // builder good for one build.
        return std::move(steps_);
    }

private:
    void opening() {
        steps_.push_back(make_(texts_.startPrompt));
        steps_.push_back(make_(texts_.sinalDaCruz, narration::sinalDaCruz));
        steps_.push_back(make_(texts_.vindeEspiritoSanto, narration::vindeEspiritoSanto));
        steps_.push_back(make_(texts_.oferecimento, narration::oferecimento));
        steps_.push_back(make_(texts_.credo, narration::credo));
        steps_.push_back(make_.bead(texts_.paiNosso, narration::paiNosso, 1, contaGrande));
        for (int k = 1; k <= 3; ++k)
            steps_.push_back(make_.bead(numbered(k, texts_.aveMaria), narration::aveMaria, 1 + k,
                                        contaPequena));
        PrayerStep gloria = make_(texts_.gloria, narration::gloria);
        gloria.isGloria = true;
        steps_.push_back(gloria);
        steps_.push_back(make_(texts_.meuJesus, narration::meuJesus));
        if (options_.jaculatorias) jaculatorias(0, 1, /*lastBlock=*/false);
    }

    void decade(int m) {
        const MisterioEntry& entry = set_.entries[m - 1];
        // Made without a path: given entry.audio, make_ would run it through inLanguage a second
        // time and turn assets/audio/en/ into assets/audio/en/en/.
        PrayerStep anuncio = make_(entry.text);
        anuncio.audio = entry.audio;  // already the recording of the table's language
        anuncio.stMisterio = true;
        add(anuncio, m);

        // Beads 1 to 4 belong to the opening, so decade 3 starts at 5 + 22 = 27 and its Hail Marys
        // take 28 to 37.
        const int firstBead = 5 + beadsPerDecade * (m - 1);
        add(make_.bead(texts_.paiNosso, narration::paiNosso, firstBead, contaGrande), m);
        for (int k = 1; k <= aveMariasPerDecade; ++k)
            add(make_.bead(numbered(k, texts_.aveMaria), narration::aveMaria, firstBead + k,
                           contaPequena),
                m);

        PrayerStep gloria = make_(texts_.gloria, narration::gloria);
        gloria.isGloria = true;
        gloria.tpConta = semConta;
        add(gloria, m);

        const bool lastDecade = m == 5;
        PrayerStep meuJesus = make_(texts_.meuJesus, narration::meuJesus);
        meuJesus.tpConta = semConta;
        // With ejaculations the true mark moves to the last of them, so that those of the fifth
        // decade are still prayed before full-rosary mode passes to the next set.
        meuJesus.stFimBlocoAveMaria = lastDecade && !options_.jaculatorias;
        add(meuJesus, m);

        if (options_.jaculatorias) jaculatorias(m, m, lastDecade);
    }

    // Block 0 follows the opening, block m the decade m; each takes the next
    // three entries of the table. The opening block counts as mystery 1.
    void jaculatorias(int block, int misterio, bool lastBlock) {
        for (int i = 1; i <= ejaculationsPerBlock; ++i) {
            // Block 2 takes entries 7 to 9; block 5 ends on entry 18, so the table needs at least
            // 18.
            const int number = ejaculationsPerBlock * block + i;
            PrayerStep step =
                make_(texts_.jaculatorias[number - 1], narration::jaculatoria(number));
            step.tpConta = semConta;
            // Block 0 leaves the field absent rather than false.
            if (block > 0) step.stFimBlocoAveMaria = lastBlock && i == ejaculationsPerBlock;
            add(step, misterio);
        }
    }

    void ladainha() {
        int position = 0;
        for (int entry = 1; entry <= static_cast<int>(texts_.ladainha.size()); ++entry) {
            const std::string& text = texts_.ladainha[entry - 1];
            // entry goes on counting over empty slots, for the file name, while position counts
            // the lines kept, for posLadainha.
            if (text.empty()) continue;
            PrayerStep step = make_(text, narration::ladainha(entry));
            step.isLadainha = true;
            step.posLadainha = ++position;
            step.tpConta = semConta;
            steps_.push_back(step);
        }
    }

    void closing() {
        steps_.push_back(make_(texts_.agradecimento, narration::agradecimento));
        PrayerStep salve = make_(texts_.salveRainha, narration::salveRainha);
        salve.tpConta = medalha;
        salve.indexConta = medalBead;
        steps_.push_back(salve);
        steps_.push_back(make_(texts_.emNomeDoPai, narration::emNomeDoPai));
    }

    void add(PrayerStep step, int misterio) {
        step.misterio = misterio;
        steps_.push_back(std::move(step));
    }

    // Held by reference: the caller's options must outlive the builder, which holds in
    // buildRosario because the builder is gone when the call returns.
    const SequenceOptions& options_;
    const LanguageTexts& texts_;
    const MisterioSet& set_;
    StepMaker make_;
    Sequence steps_;
};

}  // namespace

Sequence buildRosario(const SequenceOptions& options) { return RosarioBuilder(options).build(); }

int countLadainha(int language) {
    int count = 0;
    for (const std::string& line : textsFor(language).ladainha)
        if (!line.empty()) ++count;
    return count;
}

// Leaves out one line, the title in entry 1: the 69 English lines give 68. An empty litany gives 0
// and not -1.
int countLadainhaVersos(int language) { return std::max(0, countLadainha(language) - 1); }

}  // namespace terco::content
