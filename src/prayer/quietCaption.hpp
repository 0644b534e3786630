#pragma once
// The prayer screen's quiet line under the step button: where the user is in
// the chaplet ("3º mistério · 7/10"), or, during the pause after the
// offering, the invitation to bring one's intentions. Small light letters on
// a soft dark band, so that it reads on every backdrop without calling for
// attention; an empty text hides it.
#include <string>

#include "engine/display/display.hpp"

namespace terco {

class quietCaption : public engine::Group {
public:
    static constexpr double fontSize = 38;

    explicit quietCaption(engine::Display& display);
    void setText(const std::string& text);
    const std::string& text() const;
    engine::TextObject& label() const { return *label_; }
    engine::RectShape& band() const { return *band_; }

private:
    engine::RectShape* band_;
    engine::TextObject* label_;
};

}  // namespace terco
