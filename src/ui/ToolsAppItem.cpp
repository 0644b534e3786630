#include "ui/ToolsAppItem.hpp"

#include <algorithm>

#include "engine/display/stage.hpp"

namespace terco {

namespace {

constexpr double switchWidth = 104, switchHeight = 97;
constexpr double textBoxWidth = 550, textBoxCentreX = 325;
constexpr double descriptionBoxHeight = 75, descriptionBoxCentreY = 45;
constexpr double switchLeft = 660, switchTop = -45;
constexpr double rowLeft = -75;  // left of the icon
constexpr engine::Color labelColour{71 / 255.0, 117 / 255.0, 230 / 255.0, 1};
constexpr double labelSize = 45, descriptionSize = 35;

// A text whose top-left corner is pinned, so a text of several lines grows
// downwards. Every label keeps the labels' size and every description the
// descriptions': a long one takes more lines, and the row makes room.
engine::TextObject* addText(engine::Display& display, engine::Group& group, const std::string& text,
                            const char* font, double size, engine::Color colour, double top) {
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
    object->y = top;
    return object;
}

}  // namespace

ToolsAppItem::ToolsAppItem(engine::Display& display, ToolsAppItemOptions options)
    : display_(display), options_(std::move(options)) {}

std::unique_ptr<engine::Group> ToolsAppItem::show() {
    auto group = std::make_unique<engine::Group>();
    // The whole row answers a touch as its switch does; added first, so the
    // switch and the pictures lie above it.
    engine::RectShape* row = display_.newRect(*group, 0, 0, 1, 1);
    row->id = "row" + std::to_string(options_.id);
    row->fill = {0, 0, 0, 0};
    row->isHitTestable = true;
    row->addTouchListener([this](engine::TouchEvent& event) { return onRowTouch(event); });
    row_ = row;

    display_.newImage(*group, "assets/iconSetting" + std::to_string(options_.id) + ".png", -15, 10);
    engine::TextObject* label =
        addText(display_, *group, options_.label, "systemBold", labelSize, labelColour, labelTop);
    // A label of more lines than one pushes its description down by them.
    const double extraLabelLines = label->height() - label->lines().lineHeight;
    const double descriptionTop = descriptionBoxCentreY - descriptionBoxHeight / 2 + std::max(0.0, extraLabelLines);
    textBottom_ = label->y + label->height();
    if (!options_.description.empty()) {
        engine::TextObject* description =
            addText(display_, *group, options_.description, "system", descriptionSize, {0, 0, 0, 1}, descriptionTop);
        textBottom_ = description->y + description->height();
        description_ = description;
    }

    const double rowTop = std::min(labelTop, switchTop);
    const double rowBottom = std::max(textBottom_, switchTop + switchHeight);
    const double rowRight = switchLeft + switchWidth;
    row->setWidth(rowRight - rowLeft);
    row->setHeight(rowBottom - rowTop);
    row->x = (rowLeft + rowRight) / 2;
    row->y = (rowTop + rowBottom) / 2;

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

// A tap on the row (a touch that begins and ends on it, not taken over by a
// scroll) flips the switch as a tap on the switch itself would.
bool ToolsAppItem::onRowTouch(engine::TouchEvent& event) {
    engine::DisplayObject* row = row_.get();
    engine::Switch* item = switch_.get();
    if (!row || !item || !item->isEnabled) return false;
    engine::Stage* stage = row->stage();
    if (event.phase == engine::TouchPhase::began) {
        if (stage) stage->setFocus(row, event.id);
        return true;
    }
    if (event.phase == engine::TouchPhase::moved) return true;
    if (stage) stage->setFocus(nullptr, event.id);
    if (event.phase == engine::TouchPhase::cancelled) return true;
    const engine::Point at = row->contentToLocal({event.x, event.y});
    const double w = row->width(), h = row->height();
    if (at.x < -w / 2 || at.x > w / 2 || at.y < -h / 2 || at.y > h / 2) return true;
    item->setState(!item->isOn());
    onRelease(*item);
    return true;
}

void ToolsAppItem::setDescription(const std::string& text) {
    options_.description = text;
    if (engine::TextObject* description = description_.get()) description->setText(text);
}

void ToolsAppItem::onRelease(engine::Switch& item) {
    if (options_.isRadio && !item.isOn()) {
        item.setState(true);
        return;
    }
    if (options_.onSelected) options_.onSelected(options_.id, item.isOn());
}

}  // namespace terco
