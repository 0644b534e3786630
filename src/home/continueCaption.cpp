#include "home/continueCaption.hpp"

#include "content/chapletSequence.hpp"
#include "content/placeCaption.hpp"
#include "shell/appState.hpp"

namespace terco {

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
    const std::string name = state.idioma.text("TPTERCO_" + std::to_string(kind));
    const std::string where = content::placeCaption(content::placeOf(steps, next, kind), kind, language);
    return where.empty() ? name : name + " · " + where;
}

}  // namespace terco
