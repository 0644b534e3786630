#pragma once
// The step lists of the four chaplet kinds, built from the content tables of
// one language. Pure functions of their options: dataTerco calls them at each
// build, the terco-content tool prints them.
#include <vector>

#include "content/prayerStep.hpp"

namespace terco::content {

enum TipoTerco : int {
    rosarioNossaSenhora = 1,
    misericordia = 2,
    coroinhaNossaSenhora = 3,
    rosarioLibertacao = 4,
};

struct SequenceOptions {
    int language = 1;            // 1..4
    int dia = 2;                 // slot of the mystery table (2 Joyful .. 5 Luminous)
    bool jaculatorias = false;   // extra ejaculations after each block of the rosary
    bool ladainha = false;       // the litany before the rosary's closing prayers
};

using Sequence = std::vector<PrayerStep>;

// Any kind outside 1..4 builds the rosary.
Sequence buildSequence(int tipo, const SequenceOptions& options);

Sequence buildRosario(const SequenceOptions& options);
Sequence buildMisericordia(const SequenceOptions& options);
Sequence buildCoroinha(const SequenceOptions& options);
Sequence buildLibertacao(const SequenceOptions& options);

// Litany lines with a text in this language.
int countLadainha(int language);
// The verses of the litany as prayed in this language: its lines after the
// first, which is the litany's title.
int countLadainhaVersos(int language);

}  // namespace terco::content
