#pragma once
// The language the app speaks (1 Portuguese, 2 Spanish, 3 English,
// 4 Italian) and the short texts of its screens. Every language-dependent
// table of the app is indexed by getIdioma().
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "shell/settingsRecord.hpp"

namespace terco {

struct OptionText {
    std::string text;
    std::string description;
};

// The language index a device locale identifier calls for.
int idiomaFromLocale(const std::string& locale);
// A language index as the tables take it: outside 1..4 (a damaged settings
// file) it reads as Portuguese rather than indexing past a table.
int clampLanguage(int language);
// The same counted from 0, for a table of the four languages in order.
std::size_t languageSlot(int language);

class idiomaTerco {
public:
    using LocaleSource = std::function<std::string()>;

    // `settings` receives IDIOMA on every set; `locale` reports the device's
    // locale identifier when the default language is asked for.
    idiomaTerco(SettingsRecord& settings, LocaleSource locale);

    void set(int language);
    std::optional<std::string> get(const std::string& key) const;
    // get() for keys known to exist; an unknown key gives an empty text.
    std::string text(const std::string& key) const { return get(key).value_or(std::string()); }
    int getIdioma() const { return language_; }
    const std::array<OptionText, 8>& getOption() const;
    int getIdiomaPadrao() const;

private:
    SettingsRecord& settings_;
    LocaleSource locale_;
    int language_ = 1;
};

}  // namespace terco
