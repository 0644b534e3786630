#include "home/continueCaption.hpp"

#include "content/chapletSequence.hpp"
#include "content/misterioTable.hpp"
#include "content/placeCaption.hpp"
#include "shell/appState.hpp"
#include "ui/chapletKind.hpp"

namespace terco {

namespace {

// The chaplet's name, or for the rosary the set Continue prays, which
// names the rosary too (it alone has mysteries): the mysteries follow the
// day or the user's pick, so the set may not be the one the saved place was
// begun with. One short line keeps the caption clear of the angels.
std::string chapletNamed(AppState& state, int kind, int dia) {
    const ChapletKind* record = findChapletKind(kind);
    if (!record || !record->withMysteries) return state.idioma.text("TPTERCO_" + std::to_string(kind));
    // Appended, not "M" + std::to_string(set): GCC 12 at -O3 warns falsely
    // (-Wrestrict) about that one.
    std::string set = "M";
    set += std::to_string(content::misterioTable(state.idioma.getIdioma()).slot(dia).id);
    return state.idioma.text(set);
}

}  // namespace

std::string continueCaption(AppState& state) {
    Settings& settings = state.TercoSettings;
    PrayerPosition position = settings.position();
    const int kind = settings.tipoTerco();
    if (!position.underWay()) return {};
    const int language = state.idioma.getIdioma();
    content::SequenceOptions options;
    options.language = language;
    options.dia = state.vMisterioDia[static_cast<std::size_t>(settings.get(settingsKeys::MISTERIO) - 1)];
    options.jaculatorias = settings.stJaculatoria();
    options.ladainha = settings.ladainha();
    const content::Sequence steps = content::buildSequence(kind, options);
    // The scene opens on the step after the last one prayed.
    const int next = position.index() + 1;
    if (next > static_cast<int>(steps.size())) return {};
    const std::string name = chapletNamed(state, kind, options.dia);
    const std::string where = content::placeCaption(content::placeOf(steps, next, kind), kind, language);
    return where.empty() ? name : name + "\n" + where;
}

}  // namespace terco
