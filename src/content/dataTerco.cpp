/*
 * Builds the step list of a chaplet and answers questions about the step on screen. iniciar picks
 * the mystery slot, passes the settings to content::buildSequence and fits the saved place to the
 * new list; getTerco and stepBack then move that place. Queries about the current step go through
 * current(), which is null when no step is shown. Settings are read afresh at each call, while the
 * steps keep the language and options they were built with.
 */
#include "content/dataTerco.hpp"

#include <algorithm>

#include "content/languageTable.hpp"
#include "content/misterioTable.hpp"

namespace terco {

using content::PrayerStep;

dataTerco::dataTerco(const TercoContext& context, dataTercoOptions options)
    : context_(context), options_(std::move(options)), place_(context_.TercoSettings.position()) {}

void dataTerco::iniciar(int tipoTerco) {
    ended_ = false;
    indexReinicio_ = 0;
    // Has to come before the options are filled, as it sets the dia_ they copy.
    setMisterio();

    content::SequenceOptions options;
    options.language = language();
    options.dia = dia_;
    options.jaculatorias = context_.TercoSettings.stJaculatoria();
    options.ladainha = ladainhaOn();
    terco_ = content::buildSequence(tipoTerco, options);

    auto announcement = std::find_if(terco_.begin(), terco_.end(),
                                     [](const PrayerStep& step) { return step.stMisterio; });
    // Stored 1-based, so an announcement at offset 7 gives 8; a list without one leaves 0.
    if (announcement != terco_.end())
        indexReinicio_ = static_cast<int>(announcement - terco_.begin()) + 1;

    place_.fitTo(size());
}

// Once ended_ is set, further calls leave the place alone but still call onFim and return "Fim".
std::string dataTerco::getTerco() {
    if (!ended_) {
        // Read before pray moves the place. Being 1-based, it is also the offset of the following
        // step: with step 3 on screen, terco_[3] is the fourth.
        const int prayed = indexTerco();
        place_.pray(size());
        if (prayed < size()) return terco_[prayed].text;
        // Set before onFim runs, so a callback that asks for the current step still gets the last
        // one.
        ended_ = true;
    }
    if (options_.onFim) options_.onFim();
    return "Fim";
}

std::string dataTerco::getTercoText() const {
    const PrayerStep* step = current();
    return step ? step->text : std::string();
}

void dataTerco::stepBack() { place_.show(std::max(indexTerco() - 1, 1)); }

const PrayerStep* dataTerco::stepAt(int position) const {
    if (position < 1 || position > size()) return nullptr;
    return &terco_[position - 1];
}

const PrayerStep* dataTerco::current() const { return stepAt(indexTerco()); }

int dataTerco::language() const { return content::validLanguage(context_.idioma.getIdioma()); }

bool dataTerco::ladainhaOn() const { return context_.TercoSettings.ladainha(); }

std::optional<int> dataTerco::getIndexConta() const {
    const PrayerStep* step = current();
    return step ? step->indexConta : std::nullopt;
}

// The last bead reached before the step on screen, whose own bead is not counted; 0 if there was
// none. If the first three steps carry bead 1, no bead and bead 2, step 3 gives 1 here while
// getIndexConta gives 2.
int dataTerco::getIndexContaAtual() const {
    int last = 0;
    const int shown = indexTerco();
    for (int position = 1; position < shown; ++position)
        if (terco_[position - 1].indexConta) last = *terco_[position - 1].indexConta;
    return last;
}

bool dataTerco::getStatus() const {
    const PrayerStep* step = current();
    return step && step->isNode;
}

std::optional<int> dataTerco::getTipoConta() const {
    const PrayerStep* step = current();
    return step ? step->tpConta : std::nullopt;
}

bool dataTerco::getGloria() const {
    const PrayerStep* step = current();
    return step && step->isGloria;
}

bool dataTerco::stMisterio() const {
    const PrayerStep* step = current();
    return step && step->stMisterio;
}

int dataTerco::getMisterioAtual() const {
    const PrayerStep* step = current();
    return step ? step->misterio.value_or(0) : 0;
}

bool dataTerco::getFimBlocoAveMaria() const {
    const PrayerStep* step = current();
    return step && step->stFimBlocoAveMaria.value_or(false);
}

int dataTerco::getMisterio() const { return content::misterioTable(language()).slot(dia_).id; }

// The setting counts from 1, so 1 reads the first entry of vMisterioDia. Calling this alone
// changes dia_ but not the steps, which stay as built until iniciar runs.
void dataTerco::setMisterio() {
    const int misterio = context_.TercoSettings.get(settingsKeys::MISTERIO);
    dia_ = context_.vMisterioDia[misterio - 1];
}

// With the announcement at step 8 the place becomes 6, which shows step 7, and the next getTerco
// returns the announcement. While ended_ is set the place is ignored, so iniciar must have run
// first.
void dataTerco::setReinicioRosario() { place_.set(indexReinicio_ - 2); }

// The switch is read live: turning the litany off makes this false even on a litany step already
// in the list.
bool dataTerco::isLadainha() const {
    const PrayerStep* step = current();
    return ladainhaOn() && step && step->isLadainha;
}

int dataTerco::getPosLadainha() const {
    const PrayerStep* step = current();
    if (!ladainhaOn() || !step) return 0;
    return step->posLadainha.value_or(0);
}

int dataTerco::countLadainha() const { return content::countLadainha(language()); }

bool dataTerco::isAudio() const {
    const PrayerStep* step = current();
    return context_.TercoSettings.stNarrador() && step && step->audio.has_value();
}

// Ignores the narrator switch, unlike isAudio.
std::optional<std::string> dataTerco::getAudio() const {
    const PrayerStep* step = current();
    return step ? step->audio : std::nullopt;
}

// which is 1 or 2, for the two passages of a mystery; anything else, or a step outside a mystery,
// gives no reading.
std::optional<content::LeituraMisterio> dataTerco::getLeituraMisterio(int which) const {
    const PrayerStep* step = current();
    if (which < 1 || which > 2 || !step || !step->misterio) return std::nullopt;
    const int misterio = *step->misterio;
    // Guards the subscript below, which turns the mystery's number within its set into the index
    // that passagensFor expects.
    if (misterio < 1 || misterio > 5) return std::nullopt;
    const int index = content::misterioTable(language()).slot(dia_).entries[misterio - 1].index;
    const content::PassagensMisterio* passagens = content::passagensFor(language(), index);
    if (!passagens) return std::nullopt;
    return (*passagens)[which - 1];
}

}  // namespace terco
