#pragma once
// How a liturgy text is broken into verse lines. The service writes verse
// numbers inline ("disse:5Jesus disse"); each number that follows a word
// and comes before a letter starts a line of its own ("disse:" and
// "5 Jesus disse"), and each line that starts with a number draws that
// number small and red over the indent of its verse.
#include <string>
#include <vector>

namespace terco {

// Puts a line break before, and one space after, every verse number that
// follows a character other than a line break and runs up to a letter
// (white space between them becomes that one space). A number at the start
// of the text or of a line stays as it is, whatever its length: nothing
// tells it from the text's own numbers.
std::string formatBibleText(const std::string& texto);

enum class lineStyle { normal, refrain };

struct readingLine {
    std::string number;  // the verse number and its space, drawn small and red; may be empty
    std::string text;    // drawn in `style`, indented by as many spaces as `number` has bytes
    lineStyle style = lineStyle::normal;
};

// The drawn lines of a formatted text: blank lines are left out; "Refrão:"
// starts a bold line without a number; a first word that is a number and
// is followed by a space is the verse number. Any other line, a lone
// number included, is drawn whole.
std::vector<readingLine> readingLines(const std::string& formatted);

}  // namespace terco
