#pragma once
// The step list of the chaplet being prayed and the position in it. A prayer
// scene owns one instance, builds the list once with iniciar and walks it;
// full-rosary mode rebuilds it for each next mystery set.
//
// The position indexTerco is 1-based: after a build it holds the user's place
// (PrayerPosition, fitted to the list just built), so the first getTerco
// moves onto step INDEX + 1. It is the step on screen; the place on disk is
// the controller's to save. Queries about the
// current step give their "absent" answer while indexTerco lies on no step.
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

    std::string getTerco();
    std::string getTercoText() const;
    int getIndexAtual() const { return indexTerco_; }
    int indexTerco() const { return indexTerco_; }
    // The scenes step back through this; clamped to 0..the list's length.
    void setIndexTerco(int index);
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
    content::Sequence terco_;
    int indexTerco_ = 0;
    int indexReinicio_ = 0;
    int dia_ = 2;
};

}  // namespace terco
