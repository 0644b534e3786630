#include "home/homeKeys.hpp"

#include <array>

namespace terco {

namespace {

constexpr KeyBinding<HomeKey> desktopKeys[] = {
    {"Return", HomeKey::mainAction},
    {"Keypad Enter", HomeKey::mainAction},
    {"N", HomeKey::start},
    {"C", HomeKey::resume},
    {"back", HomeKey::closeTopmost},
    {"F1", HomeKey::keysHelp},
    {"?", HomeKey::keysHelp},
};

// The phone's back key acts even while the scenes change, as it always has.
constexpr KeyBinding<HomeKey> androidKeys[] = {
    {"back", HomeKey::closeTopmostOrQuit, false},
};

using Words = std::array<const char*, 4>;  // Portuguese, Spanish, English, Italian

// A switch with no default: a key added to the table without words to say
// what it does stops the build.
Words wordsFor(HomeKey key) {
    switch (key) {
        case HomeKey::mainAction:
            return {"Continuar, ou iniciar", "Continuar, o empezar", "Continue, or start", "Continua, o inizia"};
        case HomeKey::start: return {"Iniciar um novo", "Empezar uno nuevo", "Start a new one", "Iniziane uno nuovo"};
        case HomeKey::resume: return {"Continuar", "Continuar", "Continue", "Continua"};
        case HomeKey::closeTopmost:
            return {"Fechar o que está aberto", "Cerrar lo que está abierto", "Close what is open",
                    "Chiudi ciò che è aperto"};
        case HomeKey::closeTopmostOrQuit:
            return {"Fechar o que está aberto, ou sair", "Cerrar lo que está abierto, o salir",
                    "Close what is open, or quit", "Chiudi ciò che è aperto, o esci"};
        case HomeKey::keysHelp: return {"Esta lista", "Esta lista", "This list", "Questo elenco"};
    }
    return {"", "", "", ""};
}

}  // namespace

std::vector<KeyHelpLine> homeKeyHelp(int language) {
    std::vector<KeyHelpLine> lines = keyHelpLines<HomeKey>(desktopKeys, language, wordsFor);
    lines.push_back(fullScreenKeyHelp(language));
    return lines;
}

std::span<const KeyBinding<HomeKey>> homeKeyBindings(std::string_view platform) {
    return keyBindingsFor<HomeKey>(platform, desktopKeys, androidKeys);
}

}  // namespace terco
