#pragma once
// The step list of the chaplet being prayed and the position in it. A prayer
// scene owns one instance, builds the list once with iniciar and walks it;
// full-rosary mode rebuilds it for each next mystery set.
//
// The position is the user's place (PrayerPosition, INDEX in the settings
// record), fitted to the list when it is built, and nothing beside it: the
// step on screen, indexTerco (1-based), is the one after the place, INDEX + 1,
// or the last step once all are prayed. Moving on or back writes the place;
// saving the record is the controller's. Once the chaplet has ended its last
// step stays on screen, whatever the place says (the end clears it for the
// next chaplet). Queries about the current step give their "absent" answer
// in an empty list.
#include <functional>
#include <optional>
#include <string>

#include "content/chapletSequence.hpp"
#include "content/scripture.hpp"
#include "content/tercoContext.hpp"

namespace terco {

struct dataTercoOptions {
    std::function<void()> onFim;  // the scene asked to move past the last step
};

class dataTerco {
public:
    explicit dataTerco(const TercoContext& context, dataTercoOptions options = {});
    dataTerco(const dataTerco&) = delete;
    dataTerco& operator=(const dataTerco&) = delete;

    // Kinds outside 1..4 build the rosary.
    void iniciar(int tipoTerco = content::rosarioNossaSenhora);

    // The step on screen is prayed: the place moves onto the next step,
    // whose text this is; past the last step it calls onFim and stays.
    std::string getTerco();
    std::string getTercoText() const;
    int getIndexAtual() const { return indexTerco(); }
    int indexTerco() const { return ended_ ? size() : place_.stepShown(size()); }
    // The step before the one on screen comes back on screen; the first
    // step stays.
    void stepBack();
    int size() const { return static_cast<int>(terco_.size()); }
    int indexReinicio() const { return indexReinicio_; }
    int dia() const { return dia_; }

    std::optional<int> getIndexConta() const;
    int getIndexContaAtual() const;
    bool getStatus() const;
    std::optional<int> getTipoConta() const;
    bool getGloria() const;
    bool stMisterio() const;
    int getMisterioAtual() const;
    bool getFimBlocoAveMaria() const;
    int getMisterio() const;
    void setMisterio();
    // Full-rosary mode: the place goes back to just before the first
    // mystery's announcement, the next step to be prayed.
    void setReinicioRosario();
    bool isLadainha() const;
    int getPosLadainha() const;
    int countLadainha() const;
    // Whether the current step is to be narrated: the narrator is on and the
    // step has a recording. The narration itself is the prayer scene's.
    bool isAudio() const;
    // The current step's recording, if it has one.
    std::optional<std::string> getAudio() const;
    std::optional<content::LeituraMisterio> getLeituraMisterio(int which) const;

    const content::Sequence& terco() const { return terco_; }

private:
    const content::PrayerStep* current() const;
    const content::PrayerStep* stepAt(int position) const;
    int language() const;
    bool ladainhaOn() const;

    TercoContext context_;
    dataTercoOptions options_;
    PrayerPosition place_;
    content::Sequence terco_;
    bool ended_ = false;  // moved past the last step since the list was built
    int indexReinicio_ = 0;
    int dia_ = 2;
};

}  // namespace terco
