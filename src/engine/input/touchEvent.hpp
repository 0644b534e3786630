#pragma once
#include <string>

namespace engine {

class DisplayObject;

enum class TouchPhase { began, moved, ended, cancelled };

struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    double x = 0, y = 0;            // content units
    double xStart = 0, yStart = 0;  // where the touch began
    int id = 0;
    double time = 0;                // app ms
    DisplayObject* target = nullptr;  // the object whose listener runs
};

enum class KeyPhase { down, up };

struct KeyEvent {
    // SDL's name of the key ("Space", "PageDown", "Keypad Enter", ...), and
    // "back" for Android's back key and the desktop's Escape.
    std::string keyName;
    KeyPhase phase = KeyPhase::down;
};

}  // namespace engine
