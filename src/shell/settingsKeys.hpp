#pragma once
// The keys of the settings record, each with its type, its default and the
// values it may hold. This file is the one place a key is added.
//
// The record is read and written only through these, so a misspelt key fails
// to compile instead of silently reading its default. The names are the
// file's own and must never change: files saved by earlier versions are read
// with them.
//
// Adding a key:
//   1. Declare it below as a BoolSetting or an IntSetting with the default a
//      record without it reads as, and for an integer the values it may hold.
//      Nothing else is needed to read and write it: Settings::get gives the
//      default while the key is missing, of the wrong type or out of range,
//      and the key reaches the file with the first save after a set.
//   2. Only if an older file must be given the key at start-up (the file
//      then holds it even before the user changes it), add it to
//      flagsFilledInAtStart or numbersFilledInAtStart at the end of this file.
//   3. A named accessor on Settings (shell/settings.hpp) where the key is
//      read in several places; one-off readers use Settings::get.

namespace terco {

class SettingsKey {
public:
    explicit constexpr SettingsKey(const char* name) : name_(name) {}
    constexpr const char* name() const { return name_; }

private:
    const char* name_;
};

// A JSON true/false.
struct BoolSetting : SettingsKey {
    constexpr BoolSetting(const char* name, bool fallback) : SettingsKey(name), fallback(fallback) {}
    bool fallback;
};

// A whole JSON number; any value outside `valid` reads as the default.
struct IntSetting : SettingsKey {
    using Rule = bool (*)(int);
    constexpr IntSetting(const char* name, int fallback, Rule valid)
        : SettingsKey(name), fallback(fallback), valid(valid) {}
    int fallback;
    Rule valid;
};

namespace settingsRules {
constexpr bool any(int) { return true; }
constexpr bool notNegative(int value) { return value >= 0; }
constexpr bool language(int value) { return value >= 1 && value <= 4; }
constexpr bool chapletKind(int value) { return value >= 1 && value <= 4; }
constexpr bool mysterySet(int value) { return value >= 1 && value <= 4; }
constexpr bool musicTrack(int value) { return value == 0 || value == 1; }
constexpr bool rosaryMode(int value) { return value == 1 || value == 4; }
constexpr bool chapletKindOrNone(int value) { return value >= 0 && value <= 4; }
constexpr bool mysterySetOrNone(int value) { return value >= 0 && value <= 4; }
constexpr bool threeSteps(int value) { return value >= 1 && value <= 3; }
}  // namespace settingsRules

namespace settingsKeys {

// Steps of the current chaplet already prayed; read and written only through
// PrayerPosition (shell/prayerPosition.hpp).
inline constexpr IntSetting INDEX{"INDEX", 0, settingsRules::notNegative};
inline constexpr IntSetting INDEX_ROSARIO{"INDEX_ROSARIO", 0, settingsRules::any};  // stored, always 0, read by nobody
inline constexpr IntSetting MISTERIO{"MISTERIO", 1, settingsRules::mysterySet};      // mystery set 1..4
inline constexpr IntSetting VERSION{"VERSION", 0, settingsRules::notNegative};       // the version whose help overlay was closed
inline constexpr BoolSetting JACULATORIA{"JACULATORIA", false};                      // extra ejaculations
inline constexpr IntSetting IDMUSICA{"IDMUSICA", 1, settingsRules::musicTrack};      // music track 0 violin, 1 chant
inline constexpr IntSetting TIPO_ROSARIO{"TIPO_ROSARIO", 1, settingsRules::rosaryMode};  // 1 single set, 4 full rosary
inline constexpr BoolSetting LADAINHA{"LADAINHA", false};                            // the litany
// Language 1..4; a record without one is given the device's (see settingsPreparation.cpp).
inline constexpr IntSetting IDIOMA{"IDIOMA", 1, settingsRules::language};
inline constexpr IntSetting TIPO_TERCO{"TIPO_TERCO", 1, settingsRules::chapletKind};  // chaplet kind 1..4
inline constexpr BoolSetting NARRADOR{"NARRADOR", true};                              // the user wants the narrator
inline constexpr BoolSetting VIBRAR{"VIBRAR", true};                                  // vibrate at each bead
inline constexpr BoolSetting MUSICA{"MUSICA", true};                                  // background music
// The chaplet kind INDEX counts in, written with every INDEX; 0 (files from
// before it) stands for TIPO_TERCO. TIPO_TERCO itself is the kind the home
// screen shows and opens, saved as soon as it is chosen.
inline constexpr IntSetting INDEX_TERCO{"INDEX_TERCO", 0, settingsRules::chapletKindOrNone};
// The mystery set picked on the home screen (0: none) and the day of the pick
// as yyyymmdd: a start on that day opens with the pick, a later one with the
// day's set again.
inline constexpr IntSetting MISTERIO_ESCOLHIDO{"MISTERIO_ESCOLHIDO", 0, settingsRules::mysterySetOrNone};
inline constexpr IntSetting MISTERIO_ESCOLHIDO_DIA{"MISTERIO_ESCOLHIDO_DIA", 0, settingsRules::notNegative};
// 1 slower, 2 as recorded, 3 faster (shell/narrationControls.hpp).
inline constexpr IntSetting VELOCIDADE_NARRADOR{"VELOCIDADE_NARRADOR", 2, settingsRules::threeSteps};
// The music under the voice: 1 softer, 2 as it first was, 3 louder.
inline constexpr IntSetting VOLUME_MUSICA{"VOLUME_MUSICA", 2, settingsRules::threeSteps};

}  // namespace settingsKeys

// The keys an older file is given at start-up when it lacks them or holds
// something unusable, each with its default. INDEX and MISTERIO are not among
// them (a missing place means nothing under way; the set is the weekday's),
// nor IDIOMA, whose default is the device's language.
inline constexpr const BoolSetting* flagsFilledInAtStart[] = {
    &settingsKeys::LADAINHA, &settingsKeys::JACULATORIA, &settingsKeys::NARRADOR,
    &settingsKeys::VIBRAR,   &settingsKeys::MUSICA,
};
inline constexpr const IntSetting* numbersFilledInAtStart[] = {
    &settingsKeys::TIPO_TERCO,   &settingsKeys::VERSION,       &settingsKeys::IDMUSICA,
    &settingsKeys::TIPO_ROSARIO, &settingsKeys::INDEX_ROSARIO,
};

}  // namespace terco
