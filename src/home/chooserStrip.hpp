#pragma once
// The slide-out strip of four choices at the right edge of the home screen,
// shared by the language chooser (flags) and the mystery chooser (mystery
// icons and a caption naming the current set). Built closed, behind its mask.
// For now it draws and marks; sliding and picking arrive with the choosers.
#include <array>
#include <memory>
#include <string>

#include "engine/display/display.hpp"

namespace terco {

struct chooserStripOptions {
    std::string tabFile;       // "assets/btnLang.png" or "assets/btnMisterio.png"
    std::string choicePrefix;  // "assets/lang" or "assets/misterio": + k + ".png"
    std::string choiceIdPrefix;  // "lang" or "misterio": + k
    bool withCaption = false;  // the mystery chooser names its set
    std::string caption;       // its first text
};

class chooserStrip {
public:
    static constexpr double closedOffset = 150;

    chooserStrip(engine::Display& display, chooserStripOptions options)
        : display_(display), options_(std::move(options)) {}

    // The outer, masked group; the caller places and inserts it.
    std::unique_ptr<engine::Group> show();
    // Moves the check mark to choice k; a k outside 1..4 changes nothing.
    bool mark(int k);
    void setCaption(const std::string& text);

    int marked() const { return marked_; }
    const engine::TextObject* caption() const { return caption_.get(); }

private:
    double choiceY(int k) const;

    engine::Display& display_;
    chooserStripOptions options_;
    engine::Ref<engine::ImageObject> check_;
    engine::Ref<engine::TextObject> caption_;
    double baseHeight_ = 0;
    int marked_ = 0;  // 0: none yet
};

}  // namespace terco
