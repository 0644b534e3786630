/*
 * Selects a language's texts; the number passes through validLanguage first, and whatever is not
 * 2, 3 or 4 gets Portuguese.
 */
#include "content/languageTable.hpp"

#include "shell/idiomaTerco.hpp"

namespace terco::content {

int validLanguage(int language) { return clampLanguage(language); }

const LanguageTexts& textsFor(int language) {
    switch (validLanguage(language)) {
        case 2: return textsEs();
        case 3: return textsEn();
        case 4: return textsIt();
        default: return textsPt();
    }
}

}  // namespace terco::content
