#pragma once
// Scripture passages shown beside each mystery. Portuguese only: the other
// languages have none, and their verse panels stay rolled up.
#include <array>
#include <optional>
#include <string>

namespace terco::content {

struct LeituraMisterio {
    std::string livro;  // Portuguese abbreviation: "Lc", "Jo", "Mt", ...
    int capitulo = 0;
    int verFrom = 0;
    // Last verse; "19,3" when the passage ends in the next chapter; absent
    // for a single verse.
    std::optional<std::string> verTo;
    // One line per verse, each beginning with its number and a space. A
    // passage that crosses a chapter opens with a line "<livro> <chapter>"
    // and has such a line again before the next chapter's first verse.
    std::string texto;
};

// For each mystery index 1..20: the passage, then one verse or a short
// excerpt of it.
using PassagensMisterio = std::array<LeituraMisterio, 2>;
const std::array<PassagensMisterio, 20>& scripturePt();

// Nothing for languages other than Portuguese or an index outside 1..20.
const PassagensMisterio* passagensFor(int language, int index);

}  // namespace terco::content
