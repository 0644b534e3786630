#pragma once
#include <string>
#include <vector>

#include "engine/display/displayObject.hpp"

namespace engine {

enum class TextAlign { left, center, right };

struct TextLine {
    std::string text;
    double width = 0;
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    double lineHeight = 0;
    double width = 0;   // widest line, or the wrap width when one is set
    double height = 0;  // lines * lineHeight
};

// Measures and wraps text. Implemented over SDL_ttf; fonts are names
// ("system", "systemBold" or a face name) resolved by the implementation.
class TextLayout {
public:
    virtual ~TextLayout() = default;
    // wrapWidth 0: no wrapping, lines only break at '\n'.
    virtual TextLayoutResult layout(const std::string& text, const std::string& font, double size,
                                    double wrapWidth) = 0;
};

class TextObject : public DisplayObject {
public:
    TextObject(TextLayout& layout, std::string text, std::string font, double size, double wrapWidth = 0,
               TextAlign align = TextAlign::left);
    Kind kind() const override { return Kind::text; }

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& font() const { return font_; }
    double size() const { return size_; }
    void setSize(double size);
    double wrapWidth() const { return wrapWidth_; }
    TextAlign align = TextAlign::left;

    double width() const override { return layout_.width; }
    double height() const override { return layout_.height; }
    const TextLayoutResult& lines() const { return layout_; }
    // Bumps whenever the laid-out text changes, so renderers can cache.
    unsigned revision() const { return revision_; }

private:
    void relayout();
    TextLayout& engine_;
    std::string text_, font_;
    double size_, wrapWidth_;
    TextLayoutResult layout_;
    unsigned revision_ = 0;
};

}  // namespace engine
