#pragma once
// The slide-out strip of four choices at the right edge of the home screen,
// shared by the language chooser (flags) and the mystery chooser (mystery
// icons and a caption naming the current set). Built closed, 150 units to
// the right behind its mask, so only the tab shows; the tab slides it open
// and closed. Touches on the tab, the choices and the mystery chooser's grip
// are taken when they begin and consumed in every phase; while the input
// gate is closed they do nothing else. While the strip is open a touch on
// its base is consumed too.
//
// Lifetime: the strip's pictures live in the caller's group; this object
// removes them when it goes, so no touch reaches a dead chooser. The slide
// targets the strip, so removing it ends the slide.
#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/runtime.hpp"

namespace terco {

struct chooserStripOptions {
    std::string tabFile;       // "assets/btnLang.png" or "assets/btnMisterio.png"
    std::string choicePrefix;  // "assets/lang" or "assets/misterio": + k + ".png"
    std::string choiceIdPrefix;  // "lang" or "misterio": + k
    bool withCaption = false;  // the mystery chooser names its set, and has a grip
    std::function<bool()> isEnabled;      // the input gate; absent: always open
    std::function<void(int k)> onChoice;  // a choice touched, k = 1..4
    std::function<void()> onOpening;      // the strip began sliding open
};

class chooserStrip {
public:
    static constexpr double openOffset = 0, closedOffset = 150;

    chooserStrip(engine::Runtime& runtime, chooserStripOptions options);
    ~chooserStrip();
    chooserStrip(const chooserStrip&) = delete;
    chooserStrip& operator=(const chooserStrip&) = delete;

    // The outer, masked group; the caller places and inserts it. A second
    // show starts afresh, closed.
    std::unique_ptr<engine::Group> show();
    // Moves the check mark to choice k; a k outside 1..4 changes nothing.
    bool mark(int k);
    void setCaption(const std::string& text);

    // What the tab does, also for callers such as a key handler: both slide
    // with the engine's default transition and do nothing when already so.
    void open();
    void close();
    // As a touch on the tab would: only while the gate is open.
    void closeAsTab();
    bool isOpen() const { return open_; }

    int marked() const { return marked_; }
    engine::Group* view() const { return outer_.get(); }
    engine::Group* strip() const { return strip_.get(); }
    engine::ImageObject* check() const { return check_.get(); }
    const engine::TextObject* caption() const { return caption_.get(); }
    double choiceY(int k) const;

private:
    bool gateOpen() const;
    void listen(engine::DisplayObject& object, std::function<void()> action);
    void toggle();
    void choose(int k);
    void slideTo(double offset);

    engine::Runtime& runtime_;
    chooserStripOptions options_;
    engine::Ref<engine::Group> outer_, strip_;
    engine::Ref<engine::ImageObject> check_;
    engine::Ref<engine::TextObject> caption_;
    engine::TransitionId slide_;
    double baseHeight_ = 0;
    int marked_ = 0;  // 0: none yet
    bool open_ = false;
};

}  // namespace terco
