/*
 * Builds the rows of the settings parchment and keeps the two sound rows in step with their
 * settings. Showing the panel hands control to it, and the panel calls back into buildContent to
 * fill its scrolling content: first the numbered on/off rows, then the sound rows below them. A
 * touch goes out through options_.onSelected; the home scene changes the setting and saves it, so
 * nothing is written to the settings here. The home scene also reaches back through labelItem to
 * switch off the music row not chosen.
 */
#include "home/pergaminhoSetting.hpp"

#include <algorithm>

#include "content/chapletSequence.hpp"
#include "shell/appState.hpp"
#include "home/soundStepTexts.hpp"
#include "shell/narratedLanguages.hpp"
#include "ui/parchmentTitle.hpp"

namespace terco {

namespace {

constexpr double itemsX = 100;  // the items group in the content view
constexpr double itemX = 10, firstItemY = 50, itemStep = 125;
// Between the bottom of one row's text and the top of the next row's label.
constexpr double rowGap = 24;
// These must equal the home scene's numbers for the same items, or the wrong rows would become
// radios and show the track.
constexpr int violinItem = 5, chantItem = 6;

// The litany's description names its verses as the app prays them.
std::string withVerseCount(std::string description, int language) {
    const std::string mark = "{n}";
    // Only the first mark is replaced; a description without one comes back unchanged.
    if (auto at = description.find(mark); at != std::string::npos)
        description.replace(at, mark.size(), std::to_string(content::countLadainhaVersos(language)));
    return description;
}

}  // namespace

// options is moved from before panel_ is built, so onFinish is read from the member, and options_
// must be declared ahead of panel_. The builder captures this, so the object must stay at one
// address.
pergaminhoSetting::pergaminhoSetting(AppState& state, pergaminhoSettingOptions options)
    : state_(state),
      options_(std::move(options)),
      panel_(state.runtime, parchmentPanelOptions{[this](engine::ScrollView& view, double paperWidth) {
                                                      buildContent(view, paperWidth);
                                                  },
                                                  0, options_.onFinish, true}) {}

engine::Group* pergaminhoSetting::show(engine::Group& parent) { return panel_.show(parent); }

bool pergaminhoSetting::isOnAtOpening(int item) const {
    const Settings& settings = state_.TercoSettings;
    switch (item) {
        case 1: return settings.stMusica();
        case 2: return settings.stVibraCall();
        case 3: return settings.stNarrador();
        case 4: return settings.stJaculatoria();
        // Track 0 turns on violin, track 1 chant; with another value both rows show off.
        case violinItem: return settings.idMusica() == 0;
        case chantItem: return settings.idMusica() == 1;
        case 7: return settings.tpRosario() == 4;
        case 8: return settings.ladainha();
        default: return false;
    }
}

void pergaminhoSetting::buildContent(engine::ScrollView& view, double paperWidth) {
    engine::Display& display = state_.runtime.display();
    engine::Group& content = view.content();

    addParchmentTitle(display, content, state_.idioma.text("CONFIG"), paperWidth);

    engine::Group* items = display.newGroup(content);
    items->x = itemsX;
    const bool withNarrator = hasNarration(state_.idioma.getIdioma());
    const auto& options = state_.idioma.getOption();
    // labelItem finds item n at index n - 1, so rows left from an earlier build would shift the
    // lookup.
    labels_.clear();
    // Rows stand itemStep apart, further when a row's text takes more
    // lines than one label and two description lines.
    double nextY = firstItemY + itemStep;
    for (int item = 1; item <= itemCount; ++item) {
        pergaminhoSettingLabel& label = labels_.emplace_back();
        label.text = options[static_cast<std::size_t>(item - 1)].text;
        label.description = withVerseCount(options[static_cast<std::size_t>(item - 1)].description,
                                           state_.idioma.getIdioma());
        label.checked = isOnAtOpening(item);
        // The entry stays in labels_ without a row, so later items keep their index and labelItem
        // returns null for this one. nextY is not advanced, so no gap shows.
        if (item == narratorItem && !withNarrator) continue;

        ToolsAppItemOptions itemOptions;
        itemOptions.label = label.text;
        itemOptions.description = label.description;
        itemOptions.checked = label.checked;
        itemOptions.id = item;
        itemOptions.onSelected = options_.onSelected;
        itemOptions.isRadio = item == violinItem || item == chantItem;
        label.labelItem = std::make_unique<ToolsAppItem>(display, itemOptions);
        engine::Group* shown = items->insert(label.labelItem->show());
        shown->x = itemX;
        shown->y = nextY;
        // The first row stands at 50 + 125 = 175 and the next at 300; if the text needs 150, the
        // next stands at 325 instead.
        nextY += std::max(itemStep, label.labelItem->textBottom() + rowGap - ToolsAppItem::labelTop);
    }
    addSoundSteps(*items, nextY);
}

double pergaminhoSetting::addSoundSteps(engine::Group& items, double nextY) {
    const int language = state_.idioma.getIdioma();
    for (int item : {narrationSpeedItem, musicLevelItem}) {
        const SoundStepTexts& texts =
            item == narrationSpeedItem ? narrationSpeedTexts(language) : musicLevelTexts(language);
        ToolsAppItemOptions itemOptions;
        itemOptions.label = texts.label;
        itemOptions.description = soundStepDescription(language, texts, soundStep(item));
        // Step 2 is normal and shows off; 1 and 3 both show on.
        itemOptions.checked = soundStep(item) != 2;
        itemOptions.id = item;
        // The home scene moves the setting on; the row then shows where it is.
        itemOptions.onSelected = [this](int id, bool on) {
            // The report must come first: the refresh reads the step the home scene has just
            // stored.
            if (options_.onSelected) options_.onSelected(id, on);
            refreshSoundStep(id);
        };
        // The item numbers serve as offsets from narrationSpeedItem, which takes slot 0, so
        // musicLevelItem must be the larger number.
        auto& row = soundSteps_[static_cast<std::size_t>(item - narrationSpeedItem)];
        row = std::make_unique<ToolsAppItem>(state_.runtime.display(), itemOptions);
        engine::Group* shown = items.insert(row->show());
        shown->x = itemX;
        shown->y = nextY;
        nextY += std::max(itemStep, row->textBottom() + rowGap - ToolsAppItem::labelTop);
    }
    return nextY;
}

int pergaminhoSetting::soundStep(int item) const {
    return item == narrationSpeedItem ? state_.TercoSettings.velocidadeNarrador() : state_.TercoSettings.volumeMusica();
}

void pergaminhoSetting::refreshSoundStep(int item) {
    ToolsAppItem* row = labelItem(item);
    if (!row) return;
    const int language = state_.idioma.getIdioma();
    const SoundStepTexts& texts = item == narrationSpeedItem ? narrationSpeedTexts(language) : musicLevelTexts(language);
    row->setDescription(soundStepDescription(language, texts, soundStep(item)));
    // Three steps share a two-state switch, so its state is set from the stored step: touches from
    // 2 lead to 3 (on), 1 (still on), then 2 (off).
    if (engine::Switch* box = row->switchItem()) box->setState(soundStep(item) != 2);
}

// Null for an unknown number, a row not built yet or the narrator row left out, so callers must
// check.
ToolsAppItem* pergaminhoSetting::labelItem(int n) const {
    if (n == narrationSpeedItem || n == musicLevelItem)
        return soundSteps_[static_cast<std::size_t>(n - narrationSpeedItem)].get();
    if (n < 1 || n > static_cast<int>(labels_.size())) return nullptr;
    return labels_[static_cast<std::size_t>(n - 1)].labelItem.get();
}

}  // namespace terco
