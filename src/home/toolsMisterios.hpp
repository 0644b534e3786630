#pragma once
// The mystery chooser: a slide-out strip of four mystery icons (1 Joyful,
// 2 Sorrowful, 3 Glorious, 4 Luminous) with a caption, turned to read from
// bottom to top, naming the set in MISTERIO. An icon touched renames the
// caption, moves the check mark and reports the set; nothing is saved here.
#include <functional>
#include <memory>

#include "home/chooserStrip.hpp"

namespace terco {

struct AppState;

struct toolsMisteriosOptions {
    std::function<void(int misterio)> onMisterio;
    // After onMisterio, only for an icon the user touched.
    std::function<void(int misterio)> onPicked;
};

class toolsMisterios {
public:
    toolsMisterios(AppState& state, toolsMisteriosOptions options);

    // Builds the strip, closed, its caption naming the current MISTERIO, and
    // returns the outer group for the caller to place and insert.
    std::unique_ptr<engine::Group> show();
    // Marks icon n, names set n and reports it; n outside 1..4 changes nothing.
    void setMisterio(int n);
    // Names the set in MISTERIO in the current language.
    void refresh();
    void open() { strip_.open(); }
    void close() { strip_.close(); }
    void closeAsTab() { strip_.closeAsTab(); }
    bool isOpen() const { return strip_.isOpen(); }

    const chooserStrip& strip() const { return strip_; }

private:
    std::string captionOf(int misterio) const;

    AppState& state_;
    toolsMisteriosOptions options_;
    chooserStrip strip_;
};

}  // namespace terco
