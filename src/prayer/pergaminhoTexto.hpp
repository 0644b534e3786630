#pragma once
// How a passage reads on the parchment: its title and its verse rows.
#include <string>
#include <vector>

#include "content/scripture.hpp"

namespace terco {

// "Lc 1,26-38"; without verTo "Lc 1,26". A passage that lacks its chapter
// or first verse has only its book to show.
std::string tituloLeitura(const content::LeituraMisterio& passage);

// "22,14-20" (the verse panel's reference), or "22,14" without verTo;
// empty without a chapter or a first verse.
std::string referenciaLeitura(const content::LeituraMisterio& passage);

struct versoLeitura {
    std::string numero;  // up to and including the first space: "26 "
    std::string verso;   // from that space on: " E estando..."
};

// One row per line of `texto`. A line without a space has no number; empty
// lines give no row.
std::vector<versoLeitura> versosLeitura(const std::string& texto);

}  // namespace terco
