/*
 * Holds the wording of the two sound steps in four languages and joins it into the line that tells
 * the current step. The tables are picked by languageSlot, so their rows must keep the language
 * order Portuguese, Spanish, English, Italian.
 */
#include "home/soundStepTexts.hpp"

#include "shell/idiomaTerco.hpp"

namespace terco {
// The table is built on the first call and lasts for the program, so the returned reference stays
// valid.
const SoundStepTexts& narrationSpeedTexts(int language) {
    static const std::array<SoundStepTexts, 4> texts = {{
        {"Velocidade do narrador", {"Mais devagar", "Normal", "Mais rápido"}},
        {"Velocidad del narrador", {"Más despacio", "Normal", "Más rápido"}},
        {"Narrator speed", {"Slower", "Normal", "Faster"}},
        {"Velocità del narratore", {"Più lenta", "Normale", "Più veloce"}},
    }};
    return texts[languageSlot(language)];
}

const SoundStepTexts& musicLevelTexts(int language) {
    static const std::array<SoundStepTexts, 4> texts = {{
        {"Música sob a voz", {"Mais baixa", "Normal", "Mais alta"}},
        {"Música bajo la voz", {"Más baja", "Normal", "Más alta"}},
        {"Music under the voice", {"Softer", "Normal", "Louder"}},
        {"Musica sotto la voce", {"Più bassa", "Normale", "Più alta"}},
    }};
    return texts[languageSlot(language)];
}

std::string soundStepDescription(int language, const SoundStepTexts& texts, int step) {
    static const std::array<std::array<const char*, 2>, 4> frame = {{
        {"Agora: ", ". Toque para mudar."},
        {"Ahora: ", ". Toca para cambiar."},
        {"Now: ", ". Touch to change."},
        {"Ora: ", ". Tocca per cambiare."},
    }};
    const auto& words = frame[languageSlot(language)];
    // A step outside 1..3 reads as 2: a stored 0 or 7 shows "Normal".
    const int valid = step >= 1 && step <= 3 ? step : 2;
    return words[0] + texts.steps[static_cast<std::size_t>(valid - 1)] + words[1];
}

}  // namespace terco
