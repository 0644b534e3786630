/*
 * Turns a language and a mystery number counted from 1 into a pointer to that mystery's pair in
 * the shared Portuguese table, or null.
 */
#include "content/scripture.hpp"

#include "content/languageTable.hpp"

namespace terco::content {

const PassagensMisterio* passagensFor(int language, int index) {
    if (validLanguage(language) != portugues || index < 1 || index > 20) return nullptr;
    return &scripturePt()[index - 1];
}

}  // namespace terco::content
