#pragma once
// What the liturgy parchment shows of one text of the day: one record per
// alternative form of a reading, the psalm, the gospel or a prayer.
#include <optional>
#include <string>
#include <vector>

namespace terco {

struct readingRecord {
    std::string texto;                  // verse numbers inline, as the service sends it
    std::optional<std::string> titulo;  // a heading; none: no title line
    std::string livro;                  // the book of the reference: "Gn", "1Cor"
    std::string versiculos;             // the rest of the reference: "1, 1-2, 2 (Forma Longa)"
};

// One record, or several forms of the same text (numbered choices).
using readingList = std::vector<readingRecord>;

}  // namespace terco
