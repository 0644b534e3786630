/*
 * Fills a parchment panel with one radio item per chaplet kind and keeps at most one of them on.
 * show hands over to the panel, which calls buildContent back to create the items. A switched item
 * reports its id to onItem, which brings the other entries into line and then tells the owner.
 */
#include "home/pergaminhoTercos.hpp"

#include "ui/parchmentTitle.hpp"

namespace terco {

namespace {
constexpr double itemsX = 100, itemX = 10, itemTop = 60, itemSpacing = 135;
}  // namespace

pergaminhoTercos::pergaminhoTercos(engine::Runtime& runtime, const idiomaTerco& idioma,
                                   pergaminhoTercosOptions options)
    : runtime_(runtime),
      idioma_(idioma),
      options_(std::move(options)),
      panel_(runtime, parchmentPanelOptions{
                          [this](engine::ScrollView& view, double paperWidth) { buildContent(view, paperWidth); },
                          closedOffset,
                          [this] {
                              if (options_.onFinish) options_.onFinish();
                          },
                          true}) {}

engine::Group* pergaminhoTercos::show(engine::Group& parent) { return panel_.show(parent); }

void pergaminhoTercos::buildContent(engine::ScrollView& view, double paperWidth) {
    engine::Display& display = runtime_.display();
    engine::Group& content = view.content();

    addParchmentTitle(display, content, idioma_.text("TPTERCO"), paperWidth);

    engine::Group* items = display.newGroup(content);
    items->x = itemsX;
    // Drops the items of the last show; the new items' callbacks capture only this, so moving an
    // entry into the vector does not upset them.
    labels_.clear();
    labels_.reserve(kinds);
    for (int k = 1; k <= kinds; ++k) {
        Entry entry;
        entry.text = idioma_.text("TPTERCO_" + std::to_string(k));
        entry.checked = k == options_.tipoTerco;
        entry.idIcon = firstIcon + k;
        entry.index = k;
        ToolsAppItemOptions item;
        item.label = entry.text;
        item.description = entry.description;
        item.checked = entry.checked;
        item.id = entry.idIcon;
        item.isRadio = true;
        item.onSelected = [this](int id, bool state) { onItem(id, state); };
        entry.labelItem = std::make_unique<ToolsAppItem>(display, std::move(item));
        engine::Group* row = items->insert(entry.labelItem->show());
        row->x = itemX;
        // k starts at 1, so the first row stands at 60 + 135 = 195 and the fourth at 600.
        row->y = itemTop + itemSpacing * k;
        labels_.push_back(std::move(entry));
    }
}

// Every other item is switched off from outside, which reports nothing.
void pergaminhoTercos::onItem(int id, bool state) {
    // Undoes the offset given in buildContent: id 23 is kind 3.
    const int k = id - firstIcon;
    for (Entry& entry : labels_) {
        entry.checked = entry.index == k && state;
        if (entry.index == k) continue;
        // An item may have no switch to set, hence the check.
        if (engine::Switch* item = entry.labelItem->switchItem()) item->setState(entry.checked);
    }
    if (options_.onSelected) options_.onSelected(k, state);
}

}  // namespace terco
