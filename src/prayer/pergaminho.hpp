#pragma once
// The scripture parchment of the prayer scene: the parchment panel frame
// holding a passage's title and its verses, each with a small red verse
// number over the indent of its verse.
#include <functional>

#include "content/scripture.hpp"
#include "engine/runtime/runtime.hpp"
#include "ui/parchmentPanel.hpp"

namespace terco {

using content::LeituraMisterio;

class pergaminho {
public:
    pergaminho(engine::Runtime& runtime, std::function<void()> onFinish);
    pergaminho(const pergaminho&) = delete;
    pergaminho& operator=(const pergaminho&) = delete;

    // Builds the panel on `passage` inside `parent`, starts its opening and
    // returns the root (the caller centres it at (540, 960) on top of its
    // scene); nullptr while this scroll is open, opening or closing.
    engine::Group* show(engine::Group& parent, const LeituraMisterio& passage);
    bool isOpen() const { return panel_.isOpen(); }
    // Rolls it up as its bottom roller does; false while still opening.
    bool close() { return panel_.close(); }

    const parchmentPanel& panel() const { return panel_; }

private:
    parchmentPanel panel_;
    LeituraMisterio passage_;
};

}  // namespace terco
