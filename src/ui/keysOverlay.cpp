/*
 * Shows a scene's keys as a card over a shade that covers the screen, and supplies the translated
 * words for it. The caller passes ready-made lines to open, which builds everything under one
 * group held in root_, so close can remove it in a single step. A touch ending on the shade or a
 * key press handed to takeKey closes the list.
 */
#include "ui/keysOverlay.hpp"

#include <array>

#include "engine/display/display.hpp"
#include "engine/display/group.hpp"
#include "engine/display/shapes.hpp"
#include "engine/display/text.hpp"
#include "shell/screenFrame.hpp"
#include "ui/keyBindings.hpp"

namespace terco {

namespace {

using Words = std::array<const char*, 4>;  // Portuguese, Spanish, English, Italian

struct KeyCap {
    const char* key;
    Words name;
};

// Only keys whose shown name differs from the engine's or changes with the language need a row
// here; keyCapName shows others as they are.
constexpr KeyCap keyCaps[] = {
    {"Space", {"Espaço", "Espacio", "Space", "Spazio"}},
    {"Right", {"→", "→", "→", "→"}},
    {"Left", {"←", "←", "←", "←"}},
    {"PageDown", {"Page Down", "Av Pág", "Page Down", "Pag giù"}},
    {"PageUp", {"Page Up", "Re Pág", "Page Up", "Pag su"}},
    {"Return", {"Enter", "Intro", "Enter", "Invio"}},
    {"back", {"Esc", "Esc", "Esc", "Esc"}},
};

// Every Words list must keep the order Portuguese, Spanish, English, Italian, since the slot is
// used directly as an index.
const char* inLanguage(const Words& words, int language) { return words[languageSlot(language)]; }

// Laid out on a dark card in the middle of the screen: two columns, the
// keys right-aligned against what they do.
constexpr double lineHeight = 78, cardWidth = 1000, keysColumn = 440, textSize = 40;

engine::TextObject* addText(engine::Display& display, engine::Group& group, const std::string& text,
                            engine::TextAlign align, double width, const char* font, double size) {
    engine::TextOptions options;
    options.text = text;
    options.font = font;
    options.fontSize = size;
    options.width = width;
    options.align = align;
    options.color = {1, 1, 1, 1};
    return display.newText(group, options);
}

}  // namespace

KeyHelpLine fullScreenKeyHelp(int language) {
    return {"F11", inLanguage({"Tela cheia", "Pantalla completa", "Full screen", "Schermo intero"}, language)};
}

// The match ignores case, so "space" finds the "Space" row, while "F11" has no row and comes back
// unchanged.
std::string keyCapName(std::string_view key, int language) {
    for (const KeyCap& cap : keyCaps)
        if (sameKeyName(cap.key, key)) return inLanguage(cap.name, language);
    return std::string(key);
}

std::string keysHint(int language) {
    return inLanguage({"Teclado: F1 mostra as teclas", "Teclado: F1 muestra las teclas", "Keyboard: F1 lists the keys",
                       "Tastiera: F1 mostra i tasti"},
                      language);
}

std::string keysOverlayTitle(int language) {
    return inLanguage({"Teclas desta tela", "Teclas de esta pantalla", "Keys on this screen",
                       "Tasti di questa schermata"},
                      language);
}

void keysOverlay::open(engine::Display& display, engine::Group& parent, const ScreenFrame& frame, int language,
                       const std::vector<KeyHelpLine>& lines) {
    // Closing first keeps a second call from leaving an earlier list on screen with nothing
    // pointing to it.
    close();
    engine::Group* root = display.newGroup(parent);
    root->id = "keysOverlay";
    // The whole screen takes the touch that closes the list, so nothing
    // under it is pressed by the same touch.
    engine::RectShape* shade = display.newRect(*root, 540, (frame.top + frame.bottom) / 2, 4000, 8000);
    shade->fill = {0, 0, 0, 0.55};
    // Each phase is taken, but only the end closes, so the shade is still there to catch the whole
    // touch. The listener holds this, so the overlay object must outlive the group.
    shade->addTouchListener([this](engine::TouchEvent& event) {
        if (event.phase == engine::TouchPhase::ended) close();
        return true;
    });

    // Two extra line heights make room for the title and the margins. Three lines give 78 * 5 =
    // 390, with the title 78 below the top, the rows at 156, 234 and 312, and 78 left beneath the
    // last.
    const double height = lineHeight * (static_cast<double>(lines.size()) + 2);
    const double top = (frame.top + frame.bottom) / 2 - height / 2;
    engine::RectShape* card = display.newRect(*root, 540, top + height / 2, cardWidth, height);
    card->fill = {0.12, 0.14, 0.2, 0.94};
    card->cornerRadius = 28;

    engine::TextObject* title = addText(display, *root, keysOverlayTitle(language), engine::TextAlign::center,
                                        cardWidth - 80, "systemBold", textSize + 4);
    title->x = 540;
    title->y = top + lineHeight;
    const double left = 540 - cardWidth / 2;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double y = top + lineHeight * (static_cast<double>(i) + 2);
        engine::TextObject* keys = addText(display, *root, lines[i].keys, engine::TextAlign::right, keysColumn - 40,
                                           "systemBold", textSize);
        // Texts are placed by the centre of their box. With the card's left edge at 40, the keys'
        // box is 400 wide around 260 and ends at 460; the other box is 520 wide around 740 and
        // starts at 480, leaving a gap of 20.
        keys->x = left + 20 + (keysColumn - 40) / 2;
        keys->y = y;
        engine::TextObject* does = addText(display, *root, lines[i].does, engine::TextAlign::left,
                                           cardWidth - keysColumn - 40, "system", textSize);
        does->x = left + keysColumn + (cardWidth - keysColumn - 40) / 2;
        does->y = y;
    }
    root_ = root;
}

void keysOverlay::close() {
    // With no group to remove this does nothing, so open can call it every time.
    if (engine::Group* root = root_.get()) root->removeSelf();
    root_.reset();
}

// While the list is open any key is taken, bound or not, so the press that closes it does not also
// act on the scene.
bool keysOverlay::takeKey(const engine::KeyEvent& event) {
    if (!isOpen()) return false;
    if (event.phase == engine::KeyPhase::down) close();
    return true;
}

}  // namespace terco
