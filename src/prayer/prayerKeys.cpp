#include "prayer/prayerKeys.hpp"

#include <array>

namespace terco {

namespace {

constexpr KeyBinding<PrayerKey> desktopKeys[] = {
    {"Space", PrayerKey::next},    {"Right", PrayerKey::next}, {"PageDown", PrayerKey::next},
    {"Left", PrayerKey::prior},    {"PageUp", PrayerKey::prior}, {"P", PrayerKey::pause},
    {"back", PrayerKey::leave},    {"F1", PrayerKey::keysHelp}, {"?", PrayerKey::keysHelp},
};

// The phone's back key leaves even while the scenes change, as it always has.
constexpr KeyBinding<PrayerKey> androidKeys[] = {
    {"back", PrayerKey::leave, false},
};

using Words = std::array<const char*, 4>;  // Portuguese, Spanish, English, Italian

// A switch with no default: a key added to the table without words to say
// what it does stops the build.
Words wordsFor(PrayerKey key) {
    switch (key) {
        case PrayerKey::next: return {"Próxima oração", "Siguiente oración", "Next prayer", "Preghiera successiva"};
        case PrayerKey::prior: return {"Oração anterior", "Oración anterior", "Previous prayer", "Preghiera precedente"};
        case PrayerKey::pause:
            return {"Pausar ou retomar o narrador", "Pausar o reanudar el narrador", "Pause or resume the narrator",
                    "Pausa o riprendi il narratore"};
        case PrayerKey::leave: return {"Voltar ao início", "Volver al inicio", "Back to the home screen",
                                       "Torna alla schermata iniziale"};
        case PrayerKey::keysHelp: return {"Esta lista", "Esta lista", "This list", "Questo elenco"};
    }
    return {"", "", "", ""};
}

}  // namespace

std::vector<KeyHelpLine> prayerKeyHelp(int language) {
    std::vector<KeyHelpLine> lines = keyHelpLines<PrayerKey>(desktopKeys, language, wordsFor);
    lines.push_back(fullScreenKeyHelp(language));
    return lines;
}

std::span<const KeyBinding<PrayerKey>> prayerKeyBindings(std::string_view platform) {
    return keyBindingsFor<PrayerKey>(platform, desktopKeys, androidKeys);
}

}  // namespace terco
