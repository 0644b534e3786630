#pragma once
// The desktop's keys, listed over the screen they act on (F1 or ?): the
// keyboard prays, but nothing on screen would tell. Any key or touch closes
// the list again, and does nothing else.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/group.hpp"
#include "engine/input/touchEvent.hpp"
#include "shell/idiomaTerco.hpp"
#include "ui/keyBindings.hpp"

namespace engine {
class Display;
}  // namespace engine

namespace terco {

struct ScreenFrame;


// One line of the list: the keys, as a keyboard prints them, and what they do.
struct KeyHelpLine {
    std::string keys;
    std::string does;
};

// The name of a key as its cap reads in `language` ("back" is Escape).
std::string keyCapName(std::string_view key, int language);
std::string keysOverlayTitle(int language);
// One line for the home screen's help: where the list of keys is.
std::string keysHint(int language);
// F11, which the window itself answers on every screen.
KeyHelpLine fullScreenKeyHelp(int language);

// A scene's key table as lines of the list, one line an action, its keys
// joined in the table's order (a key pad's Enter stands with Enter).
template <class Action, class Words>
std::vector<KeyHelpLine> keyHelpLines(std::span<const KeyBinding<Action>> table, int language, Words&& wordsFor) {
    std::vector<KeyHelpLine> lines;
    std::vector<Action> actions;
    for (const KeyBinding<Action>& binding : table) {
        if (binding.key == "Keypad Enter") continue;
        const std::string cap = keyCapName(binding.key, language);
        std::size_t at = 0;
        while (at < actions.size() && actions[at] != binding.action) ++at;
        if (at == actions.size()) {
            actions.push_back(binding.action);
            lines.push_back({cap, wordsFor(binding.action)[languageSlot(language)]});
        } else {
            lines[at].keys += "  " + cap;
        }
    }
    return lines;
}

class keysOverlay {
public:
    bool isOpen() const { return root_.get() != nullptr; }
    void open(engine::Display& display, engine::Group& parent, const ScreenFrame& frame, int language,
              const std::vector<KeyHelpLine>& lines);
    void close();
    // While open, every key closes the list (on its press) and is taken.
    bool takeKey(const engine::KeyEvent& event);

private:
    engine::Ref<engine::Group> root_;
};

}  // namespace terco
