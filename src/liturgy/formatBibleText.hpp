#pragma once
// How a liturgy text is broken into verse lines. The service writes verse
// numbers inline ("disse:5Jesus disse"); each number that follows a word
// and comes before a letter starts a line of its own ("disse:" and
// "5 Jesus disse"), and each line that starts with a number draws that
// number small and red over the indent of its verse.
#include <string>
#include <vector>

namespace terco {

// Puts every verse number at the start of a line of its own, followed by
// one space: a run of one to three digits, maybe with a part letter
// ("31a"), glued to the verse's first word ("5Jesus", "15o", "68\"Bendito")
// or before a capital after white space ("27 E"). A number before a small
// word after a space ("40 dias") or of four digits and more is the text's
// own and stays where it is.
std::string formatBibleText(const std::string& texto);

enum class lineStyle { normal, refrain };

struct readingLine {
    std::string number;  // the verse number and its space, drawn small and red; may be empty
    std::string text;    // drawn in `style`, indented by as many spaces as `number` has bytes
    lineStyle style = lineStyle::normal;
};

// The drawn lines of a formatted text: blank lines are left out; "Refrão:"
// starts a bold line without a number; a first word that is a verse number
// (digits, maybe a part letter) and is followed by a space is drawn apart. Any other line, a lone
// number included, is drawn whole.
std::vector<readingLine> readingLines(const std::string& formatted);

}  // namespace terco
