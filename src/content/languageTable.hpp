#pragma once
// The texts of a language index (1 Portuguese, 2 Spanish, 3 English,
// 4 Italian). An index outside 1..4 (a damaged settings file) reads as
// Portuguese rather than indexing past the table.
#include "content/languageTexts.hpp"

namespace terco::content {

inline constexpr int portugues = 1;

int validLanguage(int language);
const LanguageTexts& textsFor(int language);

}  // namespace terco::content
