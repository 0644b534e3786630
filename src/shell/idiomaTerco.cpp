#include "shell/idiomaTerco.hpp"

#include <cctype>
#include <map>

namespace terco {

namespace {

using Texts = std::array<const char*, 4>;  // Portuguese, Spanish, English, Italian

const std::map<std::string, Texts>& uiStrings() {
    static const std::map<std::string, Texts> table = {
        {"TPTERCO", {"Tipos de terço", "Tipos de rosario", "Rosary types", "Tipi di rosario"}},
        {"TPTERCO_1", {"Mariano", "Mariano", "Rosary", "Mariano"}},
        {"TPTERCO_2", {"Misericórdia", "Misericordia", "Mercy Chaplet", "Divina Misericordia"}},
        {"TPTERCO_3", {"Coroinha de N.Senhora", "Coronilla de N.Señora", "Little Crown of Our Lady",
                       "Coroncina della Madonna"}},
        {"TPTERCO_4", {"Terço da Libertação", "Rosario de la Liberación", "Rosary of Liberation",
                       "Rosario della Liberazione"}},
        {"FECHAR", {"Fechar", "Cerrar", "Close", "Chiudere"}},
        {"NOVO", {"Novo", "Nuevo", "New", "Nuovo"}},
        {"INICIAR", {"Iniciar", "Iniciar", "Start", "Avvio"}},
        {"CONTINUAR", {"Continuar", "Continuar", "Continue", "Continuare"}},
        {"CONFIG", {"Configurações", "Configuración", "Setting", "Configurazione"}},
        {"M1", {"Mistérios Gozosos", "Misterios Gozosos", "Joyful Mystery", "Misteri Gioiosi"}},
        {"M2", {"Mistérios Dolorosos", "Misterios Dolorosos", "Sorrowful Mystery", "Misteri Dolorosi"}},
        {"M3", {"Mistérios Gloriosos", "Misterios Gloriosos", "Glorious Mystery", "Misteri Gloriosi"}},
        {"M4", {"Mistério Luminosos", "Misterios Luminosos", "Luminous Mystery", "Misteri Luminosi"}},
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
        {"SETTING_CHK", {"Configurações e opções", "Configuración", "Setting", "Configurazione"}},
        {"IDIOMA_CHK", {"Alterar idioma", "Cambio idioma", "Setting language", "Aggiornare lingua"}},
        {"MISTERIO_CHK", {"Alterar Mistérios", "Cambio Misterios", "Setting Mystery", "Aggiornare Mistero"}},
        {"ENTENDI", {"Entendi!", "Lo tengo!", "Got it!", "Capito!"}},
    };
    return table;
}

const std::array<std::array<OptionText, 8>, 4>& optionTable() {
    static const std::array<std::array<OptionText, 8>, 4> table = {{
        {{
            {"Fundo musical", "Marque esta opção se desejar não ouvir"},
            {"Vibracall", "Desabilita o Vibracall a cada conta do terço"},
            {"Narrador", "Habilite ou desabilite o som do narrador"},
            {"Jaculatórias extras", "Habilitar ou desabilitar as Jaculatórias extras"},
            {"Ave Maria ao Violino", "Fundo musical"},
            {"Canto Gregoriano", "Fundo musical"},
            {"Rezar rosário completo", "Selecione na tela inicial a ordem desejada dos Mistérios."},
            {"Ladainha de N. Senhora", "Antes do final, ativa-se a ladainha (65 versos)."},
        }},
        {{
            {"Fondo musical", "Marque esta opción si no quiere escuchar."},
            {"Vibracall", "Deshabilita Vibracall para cada rosario cuenta"},
            {"Cuentista", "Habilita o deshabilita el sonido del narrador"},
            {"Extras", "Habilitar o deshabilitar preces adicionales"},
            {"Dios te salve María con el violín", "Fondo musical"},
            {"Canto Gregoriano", "Fondo musical"},
            {"Reza el rosario completo.", "Seleccione el orden deseado de los Misterios en la pantalla de inicio"},
            {"LETANÍAS de N. Senhora", "Antes del final, la letanía se activa (78 versos)."},
        }},
        {{
            {"Musical background", "Check this option if you want to hear"},
            {"Vibracall", "Disables Vibracall for every third account"},
            {"Storyteller", "Enable or disable the narrator's sound."},
            {"Extras prayers", "Enable or disable extra prayers"},
            {"Ave Maria to the Violin", "Musical background"},
            {"Gregorian chant", "Musical background"},
            {"Pray full rosary", "Select the desired order of the Mysteries on the home screen."},
            {"THE LORETO LITANIES", "Before the end, the litany (79 verses) is activated."},
        }},
        {{
            {"Sottofondo musicale", "Seleziona questa opzione se non vuoi sentire"},
            {"Vibrare", "Disabilita le vibrazioni per ogni rosario"},
            {"Narratore", "Abilita o disabilita il suono del narratore"},
            {"Preghiere extra", "Abilita o disabilita le preghiere extra"},
            {"Ave Maria al violino", "Sottofondo musicale"},
            {"Canto gregoriano", "Sottofondo musicale"},
            {"Prega il rosario completo", "Seleziona l'ordine desiderato dei Misteri nella schermata principale."},
            {"LITANIE LAURETANE", "Prima della fine, la litania (78 versi) è attivata."},
        }},
    }};
    return table;
}

bool isDecimal(const std::string& text) {
    if (text.empty() || text.size() > 9) return false;
    for (unsigned char c : text)
        if (!std::isdigit(c)) return false;
    return true;
}

int languageOfLocaleNumber(long number) {
    if (number == 1046 || number == 2070) return 1;
    if (number == 1040 || number == 2064) return 4;
    for (int k = 0; k < 20; ++k)
        if (number == 1034 + 1024 * k) return 2;
    return 0;
}

int clampLanguage(int language) { return (language >= 1 && language <= 4) ? language : 1; }

}  // namespace

int idiomaFromLocale(const std::string& locale) {
    const std::string prefix = locale.substr(0, 2);
    if (prefix == "pt") return 1;
    if (prefix == "es") return 2;
    if (prefix == "it") return 4;
    if (isDecimal(locale))
        if (int language = languageOfLocaleNumber(std::stol(locale))) return language;
    return 3;
}

idiomaTerco::idiomaTerco(SettingsRecord& settings, LocaleSource locale)
    : settings_(settings), locale_(std::move(locale)) {}

void idiomaTerco::set(int language) {
    // Every table is indexed by the language: an index outside 1..4 would
    // read past them, so it falls back to Portuguese.
    language_ = clampLanguage(language);
    settings_.set(settingsKeys::IDIOMA, language_);
}

std::optional<std::string> idiomaTerco::get(const std::string& key) const {
    const auto& table = uiStrings();
    auto found = table.find(key);
    if (found == table.end()) return std::nullopt;
    return std::string(found->second[language_ - 1]);
}

const std::array<OptionText, 8>& idiomaTerco::getOption() const { return optionTable()[language_ - 1]; }

int idiomaTerco::getIdiomaPadrao() const { return idiomaFromLocale(locale_ ? locale_() : std::string()); }

}  // namespace terco
