/*
 * Holds the screen texts in four languages, answers lookups in the language currently set, and
 * works out a default language from the device's locale. Two constant tables, one searched by key
 * and one by position, list their languages in the same order, so one index from 1 to 4 serves
 * both after subtracting 1. set() clamps that index before keeping it and writing it to the
 * settings record, which lets get() and getOption() index without checks. The default language is
 * only computed and returned; a caller has to pass it to set() for it to take effect.
 */
#include "shell/idiomaTerco.hpp"

#include <cctype>
#include <map>

namespace terco {

namespace {

using Texts = std::array<const char*, 4>;  // Portuguese, Spanish, English, Italian

// Built on the first call and kept until the program ends, so callers share one copy by reference.
// Keys are case-sensitive: "M1" is the full title of a mystery set and "m1" its short form. Each
// row needs all four texts, since a left-out one would be a null pointer, from which get() would
// build a std::string.
const std::map<std::string, Texts>& uiStrings() {
    static const std::map<std::string, Texts> table = {
        {"TPTERCO", {"Tipos de terço", "Rosarios y coronillas", "Rosaries and chaplets", "Rosari e coroncine"}},
        {"TPTERCO_1", {"Mariano", "Santo Rosario", "Holy Rosary", "Santo Rosario"}},
        {"TPTERCO_2", {"Misericórdia", "Divina Misericordia", "Divine Mercy Chaplet", "Divina Misericordia"}},
        {"TPTERCO_3", {"Coroinha de N. Senhora", "Coronilla de Nuestra Señora", "Little Crown of Our Lady",
                       "Coroncina della Madonna"}},
        {"TPTERCO_4", {"Terço da Libertação", "Rosario de la Liberación", "Rosary of Liberation",
                       "Rosario della Liberazione"}},
        {"FECHAR", {"Fechar", "Cerrar", "Close", "Chiudi"}},
        {"NOVO", {"Novo", "Nuevo", "New", "Nuovo"}},
        {"INICIAR", {"Iniciar", "Iniciar", "Start", "Inizia"}},
        {"CONTINUAR", {"Continuar", "Continuar", "Continue", "Continua"}},
        {"CONFIG", {"Configurações", "Configuración", "Settings", "Impostazioni"}},
        {"M1", {"Mistérios Gozosos", "Misterios Gozosos", "Joyful Mysteries", "Misteri Gioiosi"}},
        {"M2", {"Mistérios Dolorosos", "Misterios Dolorosos", "Sorrowful Mysteries", "Misteri Dolorosi"}},
        {"M3", {"Mistérios Gloriosos", "Misterios Gloriosos", "Glorious Mysteries", "Misteri Gloriosi"}},
        {"M4", {"Mistérios Luminosos", "Misterios Luminosos", "Luminous Mysteries", "Misteri Luminosi"}},
        {"m1", {"Gozosos", "Gozosos", "Joyful", "Gioiosi"}},
        {"m2", {"Dolorosos", "Dolorosos", "Sorrowful", "Dolorosi"}},
        {"m3", {"Gloriosos", "Gloriosos", "Glorious", "Gloriosi"}},
        {"m4", {"Luminosos", "Luminosos", "Luminous", "Luminosi"}},
        {"D1", {"DOM", "DOM", "SUN", "DOM"}},
        {"D2", {"SEG", "LUN", "MON", "LUN"}},
        {"D3", {"TER", "MAR", "TUE", "MAR"}},
        {"D4", {"QUA", "MIÉ", "WED", "MER"}},
        {"D5", {"QUI", "JUE", "THU", "GIO"}},
        {"D6", {"SEX", "VIE", "FRI", "VEN"}},
        {"D7", {"SÁB", "SÁB", "SAT", "SAB"}},
        {"SETTING_CHK", {"Configurações e opções", "Configuración y opciones", "Settings and options",
                         "Impostazioni e opzioni"}},
        {"IDIOMA_CHK", {"Alterar idioma", "Cambiar idioma", "Change language", "Cambia lingua"}},
        {"MISTERIO_CHK", {"Alterar Mistérios", "Cambiar misterios", "Change mysteries", "Cambia misteri"}},
        {"ENTENDI", {"Entendi!", "¡Entendido!", "Got it!", "Capito!"}},
        // The post-it of the home screen while the four sets are prayed in a row.
        {"ROSARIO_COMPLETO", {"Rosário completo ativo", "Rosario completo activado", "Full rosary on",
                              "Rosario completo attivo"}},
        // The donation button's label and status lines.
        {"DOAR", {"Doar", "Donar", "Donate", "Dona"}},
        {"DOACAO_INDISPONIVEL",
         {"Doações indisponíveis nesta versão.", "Las donaciones no están disponibles en esta versión.",
          "Donations are not available in this version.", "Le donazioni non sono disponibili in questa versione."}},
        {"LOJA_INDISPONIVEL",
         {"Loja indisponível. Tente mais tarde.", "Tienda no disponible. Inténtalo más tarde.",
          "Store unavailable. Try again later.", "Store non disponibile. Riprova più tardi."}},
        {"PRODUTOS_INDISPONIVEIS",
         {"Não foi possível carregar os produtos da loja.", "No se pudieron cargar los productos de la tienda.",
          "The store's products could not be loaded.", "Impossibile caricare i prodotti dello store."}},
        {"COMPRA_EM_ANDAMENTO", {"Compra em andamento...", "Compra en curso...", "Purchase in progress...",
                                 "Acquisto in corso..."}},
        {"DOACAO_RECEBIDA", {"Doação recebida! Concluindo...", "¡Donación recibida! Finalizando...",
                             "Donation received! Finishing...", "Donazione ricevuta! Completamento..."}},
        {"DOACAO_OBRIGADO", {"Doação processada. Obrigado!", "Donación procesada. ¡Gracias!",
                             "Donation received. Thank you!", "Donazione ricevuta. Grazie!"}},
        {"DOACAO_NAO_CONCLUIDA", {"Não foi possível concluir a doação.", "No se pudo completar la donación.",
                                  "The donation could not be completed.", "Impossibile completare la donazione."}},
        {"DOACAO_RESTAURADA", {"Sua doação anterior foi restaurada.", "Tu donación anterior se ha restaurado.",
                               "Your earlier donation was restored.", "La tua donazione precedente è stata ripristinata."}},
        {"COMPRA_ERRO", {"Erro na compra.", "Error en la compra.", "Purchase failed.", "Acquisto non riuscito."}},
        {"COMPRA_CANCELADA", {"Compra cancelada.", "Compra cancelada.", "Purchase cancelled.", "Acquisto annullato."}},
        {"DOACAO_TITULO", {"Doação", "Donación", "Donation", "Donazione"}},
    };
    return table;
}

// Each description says what its box does when ticked. "{n}" in the
// litany's stands for the number of its verses, which the settings scroll
// counts in the litany it prays.
const std::array<std::array<OptionText, 8>, 4>& optionTable() {
    // The outer index is the language minus 1 and the inner one the option's position, so inner
    // index 2 is the narrator in all four blocks. Nothing but the order says which option a text
    // belongs to, so an added or moved row has to take the same place in each block. A block with
    // too few rows would still compile, with its last entries left empty.
    static const std::array<std::array<OptionText, 8>, 4> table = {{
        {{
            {"Fundo musical", "Marque para ouvir a música de fundo"},
            {"Vibracall", "Vibra a cada conta do terço"},
            {"Narrador", "Habilite ou desabilite o som do narrador"},
            {"Jaculatórias extras", "Acrescenta 3 jaculatórias no início e após cada dezena"},
            {"Ave Maria ao Violino", "Fundo musical"},
            {"Canto Gregoriano", "Fundo musical"},
            {"Rezar rosário completo", "Os quatro mistérios seguidos, a começar pelos Gozosos."},
            {"Ladainha de N. Senhora", "Após o 5º mistério, reza-se a ladainha ({n} versos)."},
        }},
        {{
            {"Fondo musical", "Marca para oír la música de fondo"},
            {"Vibración", "Vibra en cada cuenta del rosario"},
            {"Narrador", "Lee en voz alta cada oración"},
            {"Jaculatorias extra", "Añade 3 jaculatorias al inicio y tras cada decena"},
            {"Ave María al violín", "Fondo musical"},
            {"Canto gregoriano", "Fondo musical"},
            {"Rosario completo", "Los cuatro misterios seguidos, desde los Gozosos."},
            {"Letanías de la Virgen", "Tras el 5.º misterio se reza la letanía ({n} versos)."},
        }},
        {{
            {"Background music", "Check to play background music"},
            {"Vibration", "Vibrates at each bead"},
            {"Narrator", "Reads each prayer aloud"},
            {"Extra aspirations", "Adds 3 aspirations at the start and after each decade"},
            {"Ave Maria on violin", "Background music"},
            {"Gregorian chant", "Background music"},
            {"Pray the full rosary", "All four sets of mysteries in a row, from the Joyful."},
            {"Litany of Loreto", "Adds the litany ({n} verses) after the 5th decade."},
        }},
        {{
            {"Sottofondo musicale", "Seleziona per ascoltare la musica di sottofondo"},
            {"Vibrazione", "Vibra a ogni grano"},
            {"Narratore", "Legge ad alta voce ogni preghiera"},
            {"Giaculatorie extra", "Aggiunge 3 giaculatorie all'inizio e dopo ogni decina"},
            {"Ave Maria al violino", "Sottofondo musicale"},
            {"Canto gregoriano", "Sottofondo musicale"},
            {"Rosario completo", "I quattro misteri di seguito, dai Gioiosi."},
            {"Litanie lauretane", "Dopo il 5º mistero si recitano le litanie ({n} versi)."},
        }},
    }};
    return table;
}

// Guards the std::stol call in idiomaFromLocale, which would throw on text without a number or on
// one too large. Nine digits at most keeps the value to 999999999, which fits even a 32-bit long.
// Signs and spaces are refused.
bool isDecimal(const std::string& text) {
    if (text.empty() || text.size() > 9) return false;
    // std::isdigit is undefined for negative values, which a plain char can hold for a non-ASCII
    // byte, hence the unsigned char.
    for (unsigned char c : text)
        if (!std::isdigit(c)) return false;
    return true;
}

// Maps a numeric locale identifier to a language index. 0 stands for a number it does not know, so
// the caller can go on to its own default.
int languageOfLocaleNumber(long number) {
    if (number == 1046 || number == 2070) return 1;
    if (number == 1040 || number == 2064) return 4;
    // Tries 1034, 2058, 3082 and so on in steps of 1024 up to 20490; 3082, for example, matches at
    // k = 2.
    for (int k = 0; k < 20; ++k)
        if (number == 1034 + 1024 * k) return 2;
    return 0;
}

}  // namespace

int clampLanguage(int language) { return (language >= 1 && language <= 4) ? language : 1; }

// Clamping comes before the subtraction: 3 gives slot 2, while 0 or 9 gives slot 0. Without it, 0
// would become -1 and then a huge unsigned index.
std::size_t languageSlot(int language) { return static_cast<std::size_t>(clampLanguage(language) - 1); }

// Compares just the first two characters, in lower case, so "pt-BR" and "pt_PT" both give 1. A
// shorter text is no problem, as substr(0, 2) then returns what there is.
int idiomaFromLocale(const std::string& locale) {
    const std::string prefix = locale.substr(0, 2);
    if (prefix == "pt") return 1;
    if (prefix == "es") return 2;
    if (prefix == "it") return 4;
    // A numeric identifier such as "1040" matches no prefix above and is looked up by value, here
    // giving 4. An unknown number returns 0, fails the inner test and ends up as English, like a
    // locale of another language.
    if (isDecimal(locale))
        if (int language = languageOfLocaleNumber(std::stol(locale))) return language;
    return 3;
}

// The record is held by reference and must outlive this object. The locale function is stored
// without being called, and until set() runs the language stays 1 and nothing is written to the
// record.
idiomaTerco::idiomaTerco(SettingsRecord& settings, LocaleSource locale)
    : settings_(settings), locale_(std::move(locale)) {}

void idiomaTerco::set(int language) {
    // Every table is indexed by the language: an index outside 1..4 would
    // read past them, so it falls back to Portuguese.
    language_ = clampLanguage(language);
    // The clamped value is stored, not the argument, so record and member agree: set(7) leaves 1
    // in both.
    settings_.set(settingsKeys::IDIOMA, language_);
}

// Uses find so that an unknown key yields nullopt, which a caller can tell apart from a text. The
// index needs no check here because language_ starts at 1 and changes only through set(). The
// caller receives its own copy of the text.
std::optional<std::string> idiomaTerco::get(const std::string& key) const {
    const auto& table = uiStrings();
    auto found = table.find(key);
    if (found == table.end()) return std::nullopt;
    return std::string(found->second[language_ - 1]);
}

// The reference points into the constant table, so it stays valid, but it keeps showing the
// language that was set when it was taken. Call again after set() to get the new texts.
const std::array<OptionText, 8>& idiomaTerco::getOption() const { return optionTable()[language_ - 1]; }

// Asks the locale function afresh on each call. The test for an unset function matters because
// calling an empty std::function throws; without a source the result is 3, English.
int idiomaTerco::getIdiomaPadrao() const { return idiomaFromLocale(locale_ ? locale_() : std::string()); }

}  // namespace terco
