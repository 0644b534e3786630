#pragma once
// A scene's keyboard as a table: which key name does what on which platform.
// Each scene lists its bindings per platform and runs the action a key is
// bound to; a key bound to nothing is left to whoever listens next.
//
// Key names are the engine's (SDL's names, and "back" for both Escape and
// the phone's back key) and match in any case, so a script may write
// "key space" for "Space".
#include <span>
#include <string_view>

#include "engine/device/deviceSettings.hpp"
#include "engine/input/touchEvent.hpp"

namespace terco {

template <class Action>
struct KeyBinding {
    std::string_view key;
    Action action;
    // The key stands for a touch on a control, so it acts only when a touch
    // could reach the control: not while the scenes change or something
    // covers the whole screen. The phone's back key is no touch and acts
    // then too.
    bool asTouch = true;
};

bool sameKeyName(std::string_view a, std::string_view b);

template <class Action>
const KeyBinding<Action>* findKeyBinding(std::span<const KeyBinding<Action>> table, std::string_view key) {
    for (const KeyBinding<Action>& binding : table)
        if (sameKeyName(binding.key, key)) return &binding;
    return nullptr;
}

// The bindings of `platform`: a desktop's or Android's; the browser's back
// button stands for Android's back key; other phones (iOS) have no keys to
// bind.
template <class Action>
std::span<const KeyBinding<Action>> keyBindingsFor(std::string_view platform,
                                                   std::span<const KeyBinding<Action>> desktop,
                                                   std::span<const KeyBinding<Action>> android) {
    if (engine::isDesktopPlatform(platform)) return desktop;
    if (platform == "android" || platform == "web") return android;
    return {};
}

// Runs the bound action on the key's press and says whether the key was
// bound (a bound key's release is taken too, so nothing under the scene
// answers it). `touchesHeld`: no touch can reach the scene's controls now,
// which holds back the keys that stand for touches.
template <class Action, class Run>
bool dispatchKeyBinding(std::span<const KeyBinding<Action>> table, const engine::KeyEvent& event, bool touchesHeld,
                        Run&& run) {
    const KeyBinding<Action>* binding = findKeyBinding(table, event.keyName);
    if (!binding) return false;
    if (event.phase == engine::KeyPhase::down && !(binding->asTouch && touchesHeld)) run(binding->action);
    return true;
}

}  // namespace terco
