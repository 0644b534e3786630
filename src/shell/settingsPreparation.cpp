/*
 * Takes the loaded JSON object, or a fresh record when there is none, and repairs it in place
 * inside the app state. Defaults go in first, then the language, which is settled before the
 * record and state.idioma are given it, and the mystery set comes last.
 */
#include "shell/settingsPreparation.hpp"

#include "shell/appState.hpp"

namespace terco {

namespace {

// INDEX and MISTERIO are set at once; the rest comes from the filling in.
Settings freshRecord() {
    Settings record;
    record.position().clear();
    // 0 lies outside the valid 1..4, so the present-but-invalid test in prepareTercoSettings turns
    // it into the weekday's set. That test passes over a loaded record with no MISTERIO at all.
    record.set(settingsKeys::MISTERIO, 0);
    return record;
}

template <class Key>
void fillIn(SettingsRecord& record, const Key& key) {
    if (!record.holdsValid(key)) record.set(key, key.fallback);
}

}  // namespace

void prepareTercoSettings(AppState& state, std::optional<nlohmann::json> loaded, int weekday) {
    const bool usable = loaded && loaded->is_object();
    state.TercoSettings = usable ? Settings(SettingsRecord(std::move(*loaded))) : freshRecord();
    Settings& record = state.TercoSettings;

    for (const BoolSetting* flag : flagsFilledInAtStart) fillIn(record, *flag);
    for (const IntSetting* number : numbersFilledInAtStart) fillIn(record, *number);
    if (!record.holdsValid(settingsKeys::IDIOMA)) record.set(settingsKeys::IDIOMA, state.idioma.getIdiomaPadrao());
    record.position().repair();

    const int language = record.get(settingsKeys::IDIOMA);
    record.followLanguage(language);
    state.idioma.set(language);

    const int today = state.misterioOfWeekday(weekday);
    if (record.has(settingsKeys::MISTERIO) && !record.holdsValid(settingsKeys::MISTERIO))
        record.set(settingsKeys::MISTERIO, today);
    if (record.tpRosario() == 1) record.set(settingsKeys::MISTERIO, today);
}

}  // namespace terco
