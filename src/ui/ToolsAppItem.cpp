#include "ui/ToolsAppItem.hpp"

#include <algorithm>

namespace terco {

namespace {

constexpr double switchWidth = 104, switchHeight = 97;
constexpr double textBoxWidth = 550, textBoxCentreX = 325;
constexpr double labelBoxHeight = 50, labelBoxCentreY = -15;
constexpr double descriptionBoxHeight = 75, descriptionBoxCentreY = 45;
constexpr double switchLeft = 660, switchTop = -45;
constexpr engine::Color labelColour{71 / 255.0, 117 / 255.0, 230 / 255.0, 1};

// The smallest a text is set to make it fit its box, as a share of its size.
constexpr double smallestShare = 0.6;

// A box holds as many lines as its height has font sizes: one for a label,
// two for a description. A longer text, as some languages' are, would run
// into the line or the row below it, so it is set smaller, a point at a
// time, until it takes no more lines than its box holds.
void fitLines(engine::TextObject& text, double size, double boxHeight) {
    const std::size_t most = std::max<std::size_t>(1, static_cast<std::size_t>(boxHeight / size));
    for (double smaller = size - 1; text.lines().lines.size() > most && smaller >= size * smallestShare; --smaller)
        text.setSize(smaller);
}

// A text whose box is given by its centre: its top-left corner is pinned, so
// a text of several lines grows downwards from the top of its box.
void addBoxedText(engine::Display& display, engine::Group& group, const std::string& text, const char* font,
                  double size, engine::Color colour, double boxHeight, double boxCentreY) {
    engine::TextOptions options;
    options.text = text;
    options.font = font;
    options.fontSize = size;
    options.width = textBoxWidth;
    options.align = engine::TextAlign::left;
    options.color = colour;
    engine::TextObject* object = display.newText(group, options);
    object->anchorX = 0;
    object->anchorY = 0;
    object->x = textBoxCentreX - textBoxWidth / 2;
    object->y = boxCentreY - boxHeight / 2;
    fitLines(*object, size, boxHeight);
}

}  // namespace

ToolsAppItem::ToolsAppItem(engine::Display& display, ToolsAppItemOptions options)
    : display_(display), options_(std::move(options)) {}

std::unique_ptr<engine::Group> ToolsAppItem::show() {
    auto group = std::make_unique<engine::Group>();
    display_.newImage(*group, "assets/iconSetting" + std::to_string(options_.id) + ".png", -15, 10);
    addBoxedText(display_, *group, options_.label, "systemBold", 45, labelColour, labelBoxHeight, labelBoxCentreY);
    addBoxedText(display_, *group, options_.description, "system", 35, {0, 0, 0, 1}, descriptionBoxHeight,
                 descriptionBoxCentreY);

    engine::SwitchOptions switchOptions;
    // Both kinds flip on a touch: the radio's "stays on" rule is the item's,
    // because each item is its own group and the engine's radio grouping
    // would never see the other items.
    switchOptions.style = engine::SwitchStyle::checkbox;
    switchOptions.sheet = options_.isRadio ? radioboxSheet : checkboxSheet;
    switchOptions.width = switchWidth;
    switchOptions.height = switchHeight;
    switchOptions.initialSwitchState = options_.checked;
    switchOptions.onRelease = [this](engine::Switch& item) { onRelease(item); };
    auto* item = group->add<engine::Switch>(display_, switchOptions);
    item->id = std::to_string(options_.id);
    item->x = switchLeft + switchWidth / 2;
    item->y = switchTop + switchHeight / 2;
    switch_ = item;
    return group;
}

void ToolsAppItem::onRelease(engine::Switch& item) {
    if (options_.isRadio && !item.isOn()) {
        item.setState(true);
        return;
    }
    if (options_.onSelected) options_.onSelected(options_.id, item.isOn());
}

}  // namespace terco
