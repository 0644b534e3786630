#pragma once
// One row of a settings list: an icon, a label, a description and a switch
// drawn as a check box or as a radio button. The settings scroll shows one
// per option, the chaplet chooser one per chaplet kind. Every accepted change
// of the switch is reported to the owner; a radio that is on stays on when
// touched and reports nothing. The owner sets the switch from outside
// through switchItem(), which reports nothing either.
#include <functional>
#include <memory>
#include <string>

#include "engine/display/display.hpp"
#include "engine/widget/switch.hpp"

namespace terco {

struct ToolsAppItemOptions {
    std::string label;
    std::string description;
    bool checked = false;
    int id = 0;  // picks "assets/iconSetting" + id + ".png"; reported with every change
    std::function<void(int id, bool state)> onSelected;
    bool isRadio = false;
};

class ToolsAppItem {
public:
    static constexpr const char* checkboxSheet = "assets/checkbox.png";
    static constexpr const char* radioboxSheet = "assets/radiobox.png";
    // The top of the label in the row's coordinates.
    static constexpr double labelTop = -40;

    ToolsAppItem(engine::Display& display, ToolsAppItemOptions options);

    // Builds the row; the owner places the group in its list and inserts it.
    std::unique_ptr<engine::Group> show();

    // The row's switch once shown; nullptr before show or once removed.
    engine::Switch* switchItem() const { return switch_.get(); }
    int id() const { return options_.id; }
    // The bottom of the row's last line of text, in the row's coordinates,
    // once shown: the owner stacks rows by it.
    double textBottom() const { return textBottom_; }
    bool isRadio() const { return options_.isRadio; }
    // Rewrites the description of a shown row (an item that says its current
    // value there); its line count must not grow, or rows below would overlap.
    void setDescription(const std::string& text);
    const std::string& description() const { return options_.description; }

private:
    void onRelease(engine::Switch& item);
    bool onRowTouch(engine::TouchEvent& event);

    engine::Display& display_;
    ToolsAppItemOptions options_;
    engine::Ref<engine::Switch> switch_;
    engine::Ref<engine::DisplayObject> row_;
    engine::Ref<engine::TextObject> description_;
    double textBottom_ = 0;
};

}  // namespace terco
