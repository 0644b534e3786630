#pragma once
// The liturgy parchment: the parchment scroll holding one text of the day,
// its title, its reference in red and its verses, each verse number small
// and red over the indent of its verse. When a text comes in several forms
// (a long and a short one, two psalms), numbered circles on top of the
// paper choose the form shown.
#include <functional>

#include "engine/runtime/runtime.hpp"
#include "liturgy/readingRecord.hpp"
#include "shell/screenFrame.hpp"
#include "ui/parchmentPanel.hpp"

namespace terco {

class pergaminhoHtml {
public:
    // The numbered circles keep within the top of `frame`.
    pergaminhoHtml(engine::Runtime& runtime, const ScreenFrame& frame, std::function<void()> onFinish);

    // Builds the parchment on the first of `leituras` inside `parent`, starts
    // its opening and returns the root for the caller to centre on
    // (540, 960), on top of its scene. nullptr, and no onFinish, for an
    // empty list or while this parchment is still up.
    engine::Group* show(engine::Group& parent, readingList leituras);
    // Shows form `i` (from 1) from its top.
    void choose(std::size_t i);
    // Rolls the parchment up, as its bottom roller does, once it is open.
    bool close() { return panel_.close(); }

    bool isOpen() const { return panel_.isOpen(); }
    std::size_t current() const { return current_ + 1; }
    const parchmentPanel& panel() const { return panel_; }

private:
    void buildContent(engine::ScrollView& view, double paperWidth);
    void addChoices();
    void markChoice();
    std::string shownField(const std::string& text, const char* what);

    engine::Runtime& runtime_;
    double screenTop_;
    parchmentPanel panel_;
    readingList leituras_;
    std::size_t current_ = 0;
    std::vector<engine::Ref<engine::CircleShape>> choices_;
    engine::Ref<engine::TextObject> formName_;
};

}  // namespace terco
