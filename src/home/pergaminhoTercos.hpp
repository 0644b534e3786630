#pragma once
// The chaplet chooser: a parchment panel listing the four chaplet kinds as
// radio items, the current kind on. A choice is told to the owner at once;
// the panel stays open for more choices until its bottom roller is touched.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/runtime.hpp"
#include "shell/idiomaTerco.hpp"
#include "ui/ToolsAppItem.hpp"
#include "ui/parchmentPanel.hpp"

namespace terco {

struct pergaminhoTercosOptions {
    int tipoTerco = 1;  // the current kind, shown on
    // A kind (1..4) and its switch's state; being radios, the items only
    // ever report a kind turned on.
    std::function<void(int kind, bool state)> onSelected;
    // Once the panel has rolled up and removed itself.
    std::function<void()> onFinish;
};

class pergaminhoTercos {
public:
    static constexpr int kinds = 4;
    static constexpr int firstIcon = 20;  // item k's id and icon number is 20 + k
    static constexpr double closedOffset = 50;

    struct Entry {
        std::string text;
        std::string description;
        bool checked = false;
        int idIcon = 0;
        int index = 0;  // the kind
        std::unique_ptr<ToolsAppItem> labelItem;
    };

    pergaminhoTercos(engine::Runtime& runtime, const idiomaTerco& idioma, pergaminhoTercosOptions options);
    pergaminhoTercos(const pergaminhoTercos&) = delete;
    pergaminhoTercos& operator=(const pergaminhoTercos&) = delete;

    // Builds the panel inside `parent` and starts its opening; the caller
    // centres the returned root at (540, 960). nullptr while it is open.
    engine::Group* show(engine::Group& parent);
    // Rolls the chooser up, as its bottom roller does, once it is open.
    bool close() { return panel_.close(); }
    bool isOpen() const { return panel_.isOpen(); }

    // The four entries in kind order, as built by the last show.
    const std::vector<Entry>& labels() const { return labels_; }
    const parchmentPanel& panel() const { return panel_; }

private:
    void buildContent(engine::ScrollView& view, double paperWidth);
    void onItem(int id, bool state);

    engine::Runtime& runtime_;
    const idiomaTerco& idioma_;
    pergaminhoTercosOptions options_;
    std::vector<Entry> labels_;
    // Declared last: it goes first, taking the items' switches with it
    // before the items themselves go.
    parchmentPanel panel_;
};

}  // namespace terco
