/*
 * Turns one language's mystery texts into four set records and maps the seven weekday slots onto
 * them by pointer. misterioTable picks the finished table for a language, and slot follows the
 * pointer, so weekdays with the same set share one record.
 */
#include "content/misterioTable.hpp"

#include "content/languageTable.hpp"
#include "content/narrationPaths.hpp"

namespace terco::content {

MisterioTable::MisterioTable(int language) {
    const LanguageTexts& texts = textsFor(language);
    for (int id = 1; id <= 4; ++id) {
        MisterioSet& set = sets_[id - 1];
        set.id = id;
        for (int position = 1; position <= 5; ++position) {
            MisterioEntry& entry = set.entries[position - 1];
            // Set 3, position 2 gives 5 * 2 + 2 = 12.
            entry.index = 5 * (id - 1) + position;
            entry.text = texts.misterios[id - 1][position - 1];
            entry.audio = narration::inLanguage(narration::misterio(id, position), language);
        }
    }
    const MisterioSet* gozosos = &sets_[0];
    const MisterioSet* dolorosos = &sets_[1];
    const MisterioSet* gloriosos = &sets_[2];
    const MisterioSet* luminosos = &sets_[3];
    // These pointers aim into this object's own sets_, which is why the class cannot be copied: a
    // copy would still point into its source.
    misterios_ = {gloriosos, gozosos, dolorosos, gloriosos, luminosos, dolorosos, gozosos};
}

const MisterioSet& MisterioTable::slot(int dia) const {
    if (dia < 1 || dia > 7) dia = 2;
    return *misterios_[dia - 1];
}

const MisterioTable& misterioTable(int language) {
    static const MisterioTable pt(1), es(2), en(3), it(4);
    switch (validLanguage(language)) {
        case 2: return es;
        case 3: return en;
        case 4: return it;
        default: return pt;
    }
}

}  // namespace terco::content
