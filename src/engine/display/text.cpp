/*
 * Keeps a text together with its computed layout, which is renewed through TextLayout only when
 * the text or size differs.
 */
#include "engine/display/text.hpp"

namespace engine {

TextObject::TextObject(TextLayout& layout, std::string text, std::string font, double size, double wrapWidth,
                       TextAlign align)
    : align(align), engine_(layout), text_(std::move(text)), font_(std::move(font)), size_(size),
      wrapWidth_(wrapWidth) {
    relayout();
}

void TextObject::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    relayout();
}

void TextObject::setSize(double size) {
    if (size == size_) return;
    size_ = size;
    relayout();
}

void TextObject::relayout() {
    layout_ = engine_.layout(text_, font_, size_, wrapWidth_);
    // The constructor also lays out, so the first visible revision is 1.
    ++revision_;
}

}  // namespace engine
