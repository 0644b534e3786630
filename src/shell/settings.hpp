#pragma once
// TercoSettings: the settings record with a typed accessor for each setting
// the app reads in many places. The record is the one copy of every setting:
// whoever changes one sets it here and saves the record; nothing mirrors it.
// Keys are declared, with their defaults, in shell/settingsKeys.hpp.
#include "shell/narratedLanguages.hpp"
#include "shell/prayerPosition.hpp"
#include "shell/settingsRecord.hpp"

namespace terco {

class Settings : public SettingsRecord {
public:
    Settings() = default;
    explicit Settings(SettingsRecord record) : SettingsRecord(std::move(record)) {}

    bool stMusica() const { return get(settingsKeys::MUSICA); }
    void setMusica(bool on) { set(settingsKeys::MUSICA, on); }
    bool stVibraCall() const { return get(settingsKeys::VIBRAR); }
    void setVibraCall(bool on) { set(settingsKeys::VIBRAR, on); }
    bool stJaculatoria() const { return get(settingsKeys::JACULATORIA); }
    void setJaculatoria(bool on) { set(settingsKeys::JACULATORIA, on); }
    int idMusica() const { return get(settingsKeys::IDMUSICA); }
    void setIdMusica(int track) { set(settingsKeys::IDMUSICA, track); }
    int tpRosario() const { return get(settingsKeys::TIPO_ROSARIO); }
    void setTpRosario(int mode) { set(settingsKeys::TIPO_ROSARIO, mode); }
    int tipoTerco() const { return get(settingsKeys::TIPO_TERCO); }
    int velocidadeNarrador() const { return get(settingsKeys::VELOCIDADE_NARRADOR); }
    int volumeMusica() const { return get(settingsKeys::VOLUME_MUSICA); }
    bool ladainha() const { return get(settingsKeys::LADAINHA); }

    // Whether the narrator speaks: the user's wish NARRADOR, while the
    // language has narration. The wish itself is kept when the language has
    // none, so it comes back with a narrated language.
    bool stNarrador() const { return get(settingsKeys::NARRADOR) && !silencedByLanguage_; }
    // The user's choice from the settings scroll applies at once, whatever
    // the language.
    void setNarrador(bool on) {
        set(settingsKeys::NARRADOR, on);
        silencedByLanguage_ = false;
    }
    // Called whenever the language is set: a language with recordings
    // speaks as the user chose, one without them is silent.
    void followLanguage(int idioma) { silencedByLanguage_ = !hasNarration(idioma); }

    PrayerPosition position() { return PrayerPosition(*this); }

private:
    // Not stored: it follows the language chosen in this run.
    bool silencedByLanguage_ = false;
};

}  // namespace terco
