/*
 * Selects the text record of a language index; validLanguage runs first, so index 1 and stray
 * values share the default branch.
 */
#include "content/languageTable.hpp"

namespace terco::content {

int validLanguage(int language) { return language >= 1 && language <= 4 ? language : portugues; }

const LanguageTexts& textsFor(int language) {
    switch (validLanguage(language)) {
        case 2: return textsEs();
        case 3: return textsEn();
        case 4: return textsIt();
        default: return textsPt();
    }
}

}  // namespace terco::content
