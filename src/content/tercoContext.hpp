#pragma once
// The part of the app's shared state that dataTerco reads and writes. The
// prayer scene builds it from AppState (the members carry the same names);
// tests build it from local values.
#include <array>

#include "shell/idiomaTerco.hpp"
#include "shell/settings.hpp"

namespace terco {

struct TercoContext {
    Settings& TercoSettings;  // the place, MISTERIO, LADAINHA, ejaculations and narrator read; the place fitted
    const idiomaTerco& idioma;
    const std::array<int, 4>& vMisterioDia;
};

}  // namespace terco
