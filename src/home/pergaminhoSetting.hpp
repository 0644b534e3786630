#pragma once
// The settings scroll: the parchment panel listing the app's eight options
// as settings items, in the current language, each showing its state at
// opening. The narrator exists in Portuguese only, so outside Portuguese its
// item is left out and the later items move up one row. Every switch touched
// is reported to the owner, which applies and saves the option; the scroll
// itself changes no setting.
//
// Lifetime: the panel and its items belong to this object and go with it.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/ToolsAppItem.hpp"
#include "ui/parchmentPanel.hpp"

namespace terco {

struct AppState;

struct pergaminhoSettingOptions {
    std::function<void()> onFinish;                      // rolled up and removed
    std::function<void(int item, bool state)> onSelected;  // item 1..8, its switch's new state
};

// One option as the scroll lists it; item 3 has no labelItem outside Portuguese.
struct pergaminhoSettingLabel {
    std::string text;
    std::string description;
    bool checked = false;
    std::unique_ptr<ToolsAppItem> labelItem;
};

class pergaminhoSetting {
public:
    static constexpr int itemCount = 8;
    static constexpr int narratorItem = 3;
    // Below the eight options: the two sound steps (1, 2, 3), each touch
    // moving to the next (shell/narrationControls.hpp).
    static constexpr int narrationSpeedItem = 9, musicLevelItem = 10;

    pergaminhoSetting(AppState& state, pergaminhoSettingOptions options);
    pergaminhoSetting(const pergaminhoSetting&) = delete;
    pergaminhoSetting& operator=(const pergaminhoSetting&) = delete;

    // Builds the panel inside `parent`, centred on its own origin and
    // transparent, and starts its opening; the caller centres it on the
    // content area. nullptr while this scroll is open, opening or closing.
    engine::Group* show(engine::Group& parent);
    // Rolls the scroll up, as its bottom roller does, once it is open.
    bool close() { return panel_.close(); }
    bool isOpen() const { return panel_.isOpen(); }

    // The eight options in item order, as at the last opening.
    const std::vector<pergaminhoSettingLabel>& labels() const { return labels_; }
    // The item of option n (1..8, or a sound step 9 or 10); nullptr when it
    // is not shown.
    ToolsAppItem* labelItem(int n) const;
    // Brings a sound step's row up to its setting (its words, its box ticked
    // away from the normal step).
    void refreshSoundStep(int item);
    const parchmentPanel& panel() const { return panel_; }

private:
    void buildContent(engine::ScrollView& view, double paperWidth);
    bool isOnAtOpening(int item) const;
    double addSoundSteps(engine::Group& items, double nextY);
    int soundStep(int item) const;

    AppState& state_;
    pergaminhoSettingOptions options_;
    // Before the panel: the panel, holding the items' switches, goes first.
    std::vector<pergaminhoSettingLabel> labels_;
    std::array<std::unique_ptr<ToolsAppItem>, 2> soundSteps_;
    parchmentPanel panel_;
};

}  // namespace terco
