#include "prayer/chapletKind.hpp"

#include "shell/settingsRecord.hpp"

namespace terco {

int ChapletKind::stepListKindFor(const SettingsRecord& settings) const {
    if (!kindFromSettings) return stepListKind;
    const int stored = settings.intOr(settingsKeys::TIPO_TERCO, tipoTerco);
    return stored >= 1 && stored <= 4 ? stored : tipoTerco;
}

const ChapletKind& rosaryKind() {
    static const ChapletKind kind{1, "mainTerco", "assets/background_nsa.png", 1, false, true, false};
    return kind;
}

const ChapletKind& mercyKind() {
    static const ChapletKind kind{2, "mainTercoMsr", "assets/background_msr.png", 2, false, false, true};
    return kind;
}

const ChapletKind& crownKind() {
    static const ChapletKind kind{3, "mainTercoCns", "assets/background_cns.png", 3, true, false, true};
    return kind;
}

const ChapletKind& liberationKind() {
    static const ChapletKind kind{4, "mainTercoLib", "assets/background_lib.png", 4, true, false, true};
    return kind;
}

const ChapletKind& chapletKindOf(int tipoTerco) {
    switch (tipoTerco) {
        case 2: return mercyKind();
        case 3: return crownKind();
        case 4: return liberationKind();
        default: return rosaryKind();
    }
}

}  // namespace terco
