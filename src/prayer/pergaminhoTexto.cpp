/*
 * Turns a passage record into the strings the parchment shows. The title is built from the
 * reference, and both depend on the same test for a chapter and first verse, so they agree on when
 * to leave the numbers out.
 */
#include "prayer/pergaminhoTexto.hpp"

namespace terco {

namespace {
bool hasVerses(const content::LeituraMisterio& passage) { return passage.capitulo > 0 && passage.verFrom > 0; }
}  // namespace

std::string referenciaLeitura(const content::LeituraMisterio& passage) {
    if (!hasVerses(passage)) return "";
    std::string reference = std::to_string(passage.capitulo) + "," + std::to_string(passage.verFrom);
    if (passage.verTo) reference += "-" + *passage.verTo;
    return reference;
}

std::string tituloLeitura(const content::LeituraMisterio& passage) {
    if (!hasVerses(passage)) return passage.livro;
    return passage.livro + " " + referenciaLeitura(passage);
}

std::vector<versoLeitura> versosLeitura(const std::string& texto) {
    std::vector<versoLeitura> rows;
    std::size_t start = 0;
    // A last line without a newline sets start to size + 1, which ends the loop.
    while (start <= texto.size()) {
        std::size_t end = texto.find('\n', start);
        if (end == std::string::npos) end = texto.size();
        const std::string line = texto.substr(start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        const std::size_t space = line.find(' ');
        // The first space goes into both halves: "26 E estando" gives "26 " and " E estando". A
        // line without one gets a space put in front, so the verse column begins alike in every
        // row.
        if (space == std::string::npos)
            rows.push_back({"", " " + line});
        else
            rows.push_back({line.substr(0, space + 1), line.substr(space)});
    }
    return rows;
}

}  // namespace terco
