/*
 * Lays a passage out as a title and a column of verses inside a scrolling parchment panel. The
 * panel gets a builder callback at construction and the passage only at each show, so the two meet
 * through the stored passage. The callback measures each verse after creating it to find where the
 * next one starts.
 */
#include "prayer/pergaminho.hpp"

#include "prayer/pergaminhoTexto.hpp"
#include "ui/parchmentTitle.hpp"

namespace terco {

namespace {

constexpr double verseSize = 60, numberSize = 40;
constexpr double margin = 70;     // left edge of the verse box
constexpr double firstRow = 100;  // top of the first verse

engine::TextObject* addText(engine::Display& display, engine::Group& group, const std::string& text, const char* font,
                            double size, double width, engine::TextAlign align, engine::Color color) {
    engine::TextOptions options;
    options.text = text;
    options.font = font;
    options.fontSize = size;
    options.width = width;
    options.align = align;
    options.color = color;
    return display.newText(group, options);
}

void buildScripture(engine::Display& display, engine::Group& content, const LeituraMisterio& passage,
                    double paperWidth) {
    addParchmentTitle(display, content, tituloLeitura(passage), paperWidth);
    // The margin is kept on both sides: paper 900 wide leaves a box of 760.
    const double boxWidth = paperWidth - 2 * margin;
    double y = firstRow;
    for (const versoLeitura& row : versosLeitura(passage.texto)) {
        // The verse already begins with the space that followed its number, so its indent is three
        // spaces, leaving room for the smaller red number drawn at the same corner.
        engine::TextObject* verse = addText(display, content, "  " + row.verso, "HelveticaNeue", verseSize, boxWidth,
                                            engine::TextAlign::left, {0, 0, 0, 1});
        engine::TextObject* number = addText(display, content, row.numero, "HelveticaNeue", numberSize, boxWidth,
                                             engine::TextAlign::left, {1, 0, 0, 1});
        for (engine::TextObject* text : {verse, number}) {
            text->anchorX = 0;
            text->anchorY = 0;
            text->x = margin;
            text->y = y;
        }
        // Only the verse's height counts: one 140 high at 100 puts the next at 240.
        y += verse->height();
    }
}

}  // namespace

pergaminho::pergaminho(engine::Runtime& runtime, std::function<void()> onFinish)
    : panel_(runtime, parchmentPanelOptions{[this, &runtime](engine::ScrollView& view, double paperWidth) {
                                                buildScripture(runtime.display(), view.content(), passage_, paperWidth);
                                            },
                                            0, std::move(onFinish)}) {}

engine::Group* pergaminho::show(engine::Group& parent, const LeituraMisterio& passage) {
    // Stored before the panel opens, because the builder reads it from here.
    passage_ = passage;
    return panel_.show(parent);
}

}  // namespace terco
