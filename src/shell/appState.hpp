#pragma once
// The state every scene shares, one object per running app. Members keep the
// names the rest of the code base uses for them. A test builds a fresh
// AppState and gets fresh state: nothing here is static.
#include <array>
#include <string>

#include "shell/backgroundMusic.hpp"
#include "shell/dbTerco.hpp"
#include "shell/idiomaTerco.hpp"
#include "shell/modalGate.hpp"
#include "shell/screenFrame.hpp"
#include "shell/settings.hpp"

namespace engine {
class Runtime;
class Group;
}  // namespace engine

namespace terco {

struct AppState {
    explicit AppState(engine::Runtime& runtime);

    engine::Runtime& runtime;
    std::string liturgyUrl;  // the liturgy service's base address; empty: the standard one
    bool liturgyCache = true;  // keep the liturgy's replies for days without network

    Settings TercoSettings;  // every setting and the place, the one copy of each
    idiomaTerco idioma;
    dbTerco dbObj;

    std::array<int, 7> vDiaMisterio{3, 1, 2, 3, 4, 2, 1};  // Sunday first
    std::array<int, 4> vMisterioDia{2, 3, 4, 5};
    std::array<int, 6> positionJaculatoria{11, 25, 39, 53, 67, 81};

    int currentVersion = 135;

    BackgroundMusic music;

    engine::Group* parentGroup = nullptr;
    ScreenFrame scr_crtl;
    ModalGate enableScreen;  // closed while a modal panel holds it

    // The mystery set prayed on a weekday (1 Sunday .. 7 Saturday) through
    // vDiaMisterio; any other value counts as Sunday.
    int misterioOfWeekday(int weekday) const {
        return vDiaMisterio[static_cast<std::size_t>((weekday >= 1 && weekday <= 7 ? weekday : 1) - 1)];
    }

    // Saves TercoSettings whole; the result is for tests and the log.
    bool save() { return dbObj.saveTable(TercoSettings); }
};

}  // namespace terco
