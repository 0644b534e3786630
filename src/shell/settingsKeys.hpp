#pragma once
// The keys of the settings record. The record is read and written only
// through these, so a misspelt key fails to compile instead of silently
// reading its default. The names are the file's own and must never change:
// files saved by earlier versions are read with them.

namespace terco {

class SettingsKey {
public:
    explicit constexpr SettingsKey(const char* name) : name_(name) {}
    constexpr const char* name() const { return name_; }

private:
    const char* name_;
};

namespace settingsKeys {

inline constexpr SettingsKey INDEX{"INDEX"};                  // steps of the current chaplet already prayed
inline constexpr SettingsKey INDEX_ROSARIO{"INDEX_ROSARIO"};  // stored, always 0, read by nobody
inline constexpr SettingsKey MISTERIO{"MISTERIO"};            // mystery set 1..4
inline constexpr SettingsKey VERSION{"VERSION"};              // the version whose help overlay was closed
inline constexpr SettingsKey JACULATORIA{"JACULATORIA"};      // extra ejaculations
inline constexpr SettingsKey IDMUSICA{"IDMUSICA"};            // music track 0 or 1
inline constexpr SettingsKey TIPO_ROSARIO{"TIPO_ROSARIO"};    // 1 single set, 4 full rosary
inline constexpr SettingsKey LADAINHA{"LADAINHA"};            // the litany
inline constexpr SettingsKey IDIOMA{"IDIOMA"};                // language 1..4
inline constexpr SettingsKey TIPO_TERCO{"TIPO_TERCO"};        // chaplet kind 1..4
inline constexpr SettingsKey NARRADOR{"NARRADOR"};            // the user wants the narrator
inline constexpr SettingsKey VIBRAR{"VIBRAR"};                // vibrate at each bead
inline constexpr SettingsKey MUSICA{"MUSICA"};                // background music

}  // namespace settingsKeys

}  // namespace terco
