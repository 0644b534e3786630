#pragma once
// The language chooser: a slide-out strip of four flags (1 Portuguese,
// 2 Spanish, 3 English, 4 Italian). A flag touched moves the check mark and
// reports the language, then asks for the settings to be saved. Opening
// brings the chooser to the front of the home screen: closed, the mystery
// chooser below it overlaps its lower flags.
#include <functional>
#include <memory>

#include "home/chooserStrip.hpp"

namespace terco {

struct AppState;

struct toolsLanguageOptions {
    std::function<void(int language)> onLang;
    std::function<void()> onSetting;
    // The strip came to the front as it began to open.
    std::function<void()> onOpened;
};

class toolsLanguage {
public:
    toolsLanguage(AppState& state, toolsLanguageOptions options);

    // Builds the strip, closed, and returns the outer group for the caller
    // to place and insert.
    std::unique_ptr<engine::Group> show();
    // Marks flag n and reports it through onLang (not onSetting); n outside
    // 1..4 changes nothing.
    void setLanguage(int n);
    void open() { strip_.open(); }
    void close() { strip_.close(); }
    void closeAsTab() { strip_.closeAsTab(); }
    bool isOpen() const { return strip_.isOpen(); }

    const chooserStrip& strip() const { return strip_; }

private:
    void onFlag(int n);

    toolsLanguageOptions options_;
    chooserStrip strip_;
};

}  // namespace terco
