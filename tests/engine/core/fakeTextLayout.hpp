#pragma once
#include "engine/display/text.hpp"

namespace engine::testing {

// Monospaced: every character is half the font size wide.
class FakeTextLayout : public TextLayout {
public:
    TextLayoutResult layout(const std::string& text, const std::string&, double size, double wrapWidth) override {
        TextLayoutResult result;
        result.lineHeight = size * 1.2;
        result.lines.push_back({text, text.size() * size * 0.5});
        result.width = wrapWidth > 0 ? wrapWidth : result.lines[0].width;
        result.height = result.lineHeight;
        return result;
    }
};

}  // namespace engine::testing
