#pragma once
// The app state dataTerco sees, built from local values: a fresh one per test.
#include <array>
#include <string>

#include "content/dataTerco.hpp"

namespace terco::test {

struct TercoWorld {
    explicit TercoWorld(int language = 1) { idioma.set(language); }

    TercoContext context() {
        return TercoContext{settings, idioma, vMisterioDia};
    }

    Settings settings;
    idiomaTerco idioma{settings, [] { return std::string("pt_BR"); }};
    std::array<int, 4> vMisterioDia{2, 3, 4, 5};
};

}  // namespace terco::test
