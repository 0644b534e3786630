#include "liturgy/pergaminhoHtml.hpp"

#include <algorithm>

#include "liturgy/formatBibleText.hpp"
#include "liturgy/replyFields.hpp"

namespace terco {

namespace {

constexpr double margin = 70;  // left edge of the text box; the box is the paper less two margins
constexpr double titleSize = 65, titleY = 140, titleGap = 75;
constexpr double referenceSize = 60, referenceY = 50;
constexpr double referenceLine = 70;  // one line of the reference; a longer one pushes the text down
constexpr double textSize = 60, numberSize = 40, textY = 100;
constexpr double choiceRadius = 50, choiceSpacing = 120, choiceAbovePaper = 80, choiceNumberSize = 60;
constexpr double centreY = 960;        // where callers put the root
constexpr double choiceClearance = 10;  // between a circle and the top of the screen
// Some three times the longest reading of the year (the Passion): a longer
// text is cut there, or laying it out would hold the screen for seconds.
constexpr std::size_t maxShownBytes = 64 * 1024;
const engine::Color black{0, 0, 0, 1}, referenceRed{1, 0.1, 0, 1}, numberRed{1, 0, 0, 1};
const engine::Color choiceBlue = engine::Color::rgb255(70, 130, 180);
const engine::Color chosenGold = engine::Color::rgb255(196, 150, 48);
constexpr double chosenRing = 6, formNameSize = 40, formNameGap = 30;

// What sets a form apart, for its name beside the circles: the words in
// brackets of its reference ("Forma Longa"), else the reference itself
// (a psalm's "Sl 32(33)").
std::string formName(const readingRecord& record) {
    const std::string& verses = record.versiculos;
    const std::size_t open = verses.rfind('(');
    if (open != std::string::npos && !verses.empty() && verses.back() == ')' &&
        verses.find_first_not_of("0123456789", open + 1) < verses.size() - 1)
        return verses.substr(open + 1, verses.size() - open - 2);
    return record.livro.empty() ? verses : record.livro + " " + verses;
}

}  // namespace

pergaminhoHtml::pergaminhoHtml(engine::Runtime& runtime, const ScreenFrame& frame, std::function<void()> onFinish)
    : runtime_(runtime),
      screenTop_(frame.top),
      panel_(runtime, parchmentPanelOptions{
                          [this](engine::ScrollView& view, double paperWidth) { buildContent(view, paperWidth); }, 0,
                          std::move(onFinish)}) {}

engine::Group* pergaminhoHtml::show(engine::Group& parent, readingList leituras) {
    if (leituras.empty() || panel_.isOpen()) {
        runtime_.log().line("pergaminhoHtml: refused, " + std::string(leituras.empty() ? "nothing to show" : "already open"));
        return nullptr;
    }
    leituras_ = std::move(leituras);
    current_ = 0;
    choices_.clear();
    formName_.reset();
    engine::Group* root = panel_.show(parent);
    if (root && leituras_.size() > 1) addChoices();
    return root;
}

void pergaminhoHtml::choose(std::size_t i) {
    if (i < 1 || i > leituras_.size() || !panel_.isOpen()) return;
    current_ = i - 1;
    markChoice();
    panel_.rebuildContent();
}

// The circle of the form shown is gold and ringed, and the form's name
// stands after the last circle.
void pergaminhoHtml::markChoice() {
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        engine::CircleShape* circle = choices_[i].get();
        if (!circle) continue;
        const bool chosen = i == current_;
        circle->fill = chosen ? chosenGold : choiceBlue;
        circle->stroke = {1, 1, 1, 1};
        circle->strokeWidth = chosen ? chosenRing : 0;
    }
    if (engine::TextObject* name = formName_.get())
        name->setText(current_ < leituras_.size() ? bounded(formName(leituras_[current_]), headingBytes) : "");
}

void pergaminhoHtml::addChoices() {
    engine::Group* overlay = panel_.overlay();
    if (!overlay) return;
    engine::Display& display = runtime_.display();
    const double left = -panel_.paperWidth() / 2 + choiceRadius;
    // Above the paper, unless a tall paper would push them off the screen:
    // then just inside its top, over the top roller.
    const double y = std::max(-panel_.paperHeight() / 2 - choiceAbovePaper,
                              screenTop_ - centreY + choiceRadius + choiceClearance);
    for (std::size_t i = 1; i <= leituras_.size(); ++i) {
        engine::Group* choice = display.newGroup(*overlay);
        choice->id = "forma" + std::to_string(i);
        choice->x = left + choiceSpacing * static_cast<double>(i - 1);
        choice->y = y;
        engine::CircleShape* circle = display.newCircle(*choice, 0, 0, choiceRadius);
        circle->fill = choiceBlue;
        choices_.push_back(circle);
        display.newText(*choice, {.text = std::to_string(i), .font = "systemBold", .fontSize = choiceNumberSize,
                                  .align = engine::TextAlign::center, .color = {1, 1, 1, 1}});
        choice->addTouchListener([this, i](engine::TouchEvent& event) {
            if (event.phase == engine::TouchPhase::began) choose(i);
            return true;
        });
    }
    const double nameX = left + choiceSpacing * static_cast<double>(leituras_.size() - 1) + choiceRadius + formNameGap;
    engine::TextObject* name =
        display.newText(*overlay, {.text = "", .font = "systemBold", .fontSize = formNameSize,
                                   .width = panel_.paperWidth() / 2 - nameX, .align = engine::TextAlign::left,
                                   .color = {1, 1, 1, 1}});
    name->id = "nomeDaForma";
    name->anchorX = 0;
    name->x = nameX;
    name->y = y;
    formName_ = name;
    markChoice();
}

// A heading of the reply cut to what the paper can show, with one line
// when it was longer: laying out a megabyte would hold the screen.
std::string pergaminhoHtml::shownField(const std::string& text, const char* what) {
    if (text.size() > headingBytes)
        runtime_.log().line(std::string("Cortado para a tela: ") + what + " (" + std::to_string(text.size()) + " bytes)");
    return bounded(text, headingBytes);
}

void pergaminhoHtml::buildContent(engine::ScrollView& view, double paperWidth) {
    if (current_ >= leituras_.size()) return;
    const readingRecord& record = leituras_[current_];
    engine::Display& display = runtime_.display();
    engine::Group& content = view.content();
    const double boxWidth = paperWidth - 2 * margin;

    double titleBlock = 0;
    if (record.titulo) {
        engine::TextObject* title = display.newText(content, {.text = shownField(*record.titulo, "título"), .font = "systemBold",
                                                              .fontSize = titleSize, .width = boxWidth,
                                                              .align = engine::TextAlign::center, .color = black});
        title->x = paperWidth / 2;
        title->y = titleY;
        titleBlock = title->height() + titleGap;
    }
    engine::TextObject* reference =
        display.newText(content, {.text = shownField(record.livro + " " + record.versiculos, "referência"),
                                  .font = "systemBold", .fontSize = referenceSize, .width = boxWidth,
                                  .align = engine::TextAlign::center, .color = referenceRed});
    reference->x = paperWidth / 2;
    const double extraLines = std::max(0.0, reference->height() - referenceLine);
    reference->y = referenceY + titleBlock + extraLines / 2;
    titleBlock += extraLines;

    std::string texto = record.texto;
    if (texto.size() > maxShownBytes) {
        runtime_.log().line("Texto cortado para a tela: " + std::to_string(texto.size()) + " bytes");
        texto = utf8Prefix(texto, maxShownBytes) + " [...]";
    }
    double y = textY + titleBlock;
    for (const readingLine& line : readingLines(formatBibleText(texto))) {
        const char* font = line.style == lineStyle::refrain ? "systemBold" : "system";
        engine::TextObject* text =
            display.newText(content, {.text = line.text, .font = font, .fontSize = textSize, .width = boxWidth,
                                      .align = engine::TextAlign::left, .color = black});
        engine::TextObject* number =
            display.newText(content, {.text = line.number, .font = "system", .fontSize = numberSize, .width = boxWidth,
                                      .align = engine::TextAlign::left, .color = numberRed});
        for (engine::TextObject* object : {text, number}) {
            object->anchorX = 0;
            object->anchorY = 0;
            object->x = margin;
            object->y = y;
        }
        y += text->height();
    }
}

}  // namespace terco
