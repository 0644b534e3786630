/*
 * Builds the settings record from loaded JSON, or from defaults when that is missing or not an
 * object, then checks it key by key. A valid value is copied into its live global where there is
 * one, while an invalid one is overwritten with a default. IDIOMA and MISTERIO are applied last
 * because they depend on values settled by the earlier checks.
 */
#include "shell/settingsPreparation.hpp"

#include <functional>

#include "shell/appState.hpp"

namespace terco {

namespace {

// MISTERIO starts at 0, outside 1 to 4, so the later check replaces it with the day's set.
// NARRADOR, VIBRAR and MUSICA are left out here and added by prepareBool from the live flags.
SettingsRecord freshRecord(const AppState& state) {
    SettingsRecord record;
    record.set("INDEX", 0);
    record.set("INDEX_ROSARIO", 0);
    record.set("MISTERIO", 0);
    record.set("VERSION", 0);
    record.set("JACULATORIA", state.stJaculatoria);
    record.set("IDMUSICA", 1);
    record.set("TIPO_ROSARIO", state.tpRosario);
    record.set("LADAINHA", false);
    record.set("IDIOMA", state.idioma.getIdiomaPadrao());
    record.set("TIPO_TERCO", 1);
    return record;
}

bool between(int value, int low, int high) { return value >= low && value <= high; }

// An integer key: kept and copied when valid; otherwise replaced by the default.
void prepareInt(SettingsRecord& record, const char* key, int fallback, const std::function<bool(int)>& valid,
                int* global = nullptr) {
    auto value = record.getInt(key);
    if (!value || !valid(*value)) {
        // The global is left alone: callers that pass one also pass its current value as the
        // fallback, so record and global agree.
        record.set(key, fallback);
        return;
    }
    if (global) *global = *value;
}

void prepareBool(SettingsRecord& record, const char* key, bool fallback, bool* global = nullptr) {
    auto value = record.getBool(key);
    if (!value) {
        record.set(key, fallback);
        return;
    }
    if (global) *global = *value;
}

}  // namespace

void prepareTercoSettings(AppState& state, std::optional<nlohmann::json> loaded, int weekday) {
    const bool usable = loaded && loaded->is_object();
    state.TercoSettings = usable ? SettingsRecord(std::move(*loaded)) : freshRecord(state);
    SettingsRecord& record = state.TercoSettings;
    auto any = [](int) { return true; };

    prepareInt(record, "TIPO_TERCO", 1, [](int v) { return between(v, 1, 4); });
    prepareBool(record, "LADAINHA", false);
    prepareInt(record, "VERSION", 0, [](int v) { return v >= 0; });
    prepareBool(record, "JACULATORIA", state.stJaculatoria, &state.stJaculatoria);
    prepareBool(record, "NARRADOR", state.stNarrador, &state.stNarrador);
    prepareBool(record, "VIBRAR", state.stVibraCall, &state.stVibraCall);
    prepareBool(record, "MUSICA", state.stMusica, &state.stMusica);
    prepareInt(record, "IDMUSICA", state.idMusica, [](int v) { return between(v, 0, 1); }, &state.idMusica);
    prepareInt(record, "TIPO_ROSARIO", state.tpRosario, [](int v) { return v == 1 || v == 4; }, &state.tpRosario);
    prepareInt(record, "INDEX_ROSARIO", 0, any);
    prepareInt(record, "IDIOMA", state.idioma.getIdiomaPadrao(), [](int v) { return between(v, 1, 4); });

    // A position that cannot be one means nothing is under way.
    if (record.has("INDEX")) {
        auto index = record.getInt("INDEX");
        if (!index || *index < 0) record.set("INDEX", 0);
    }

    const int language = record.intOr("IDIOMA", 1);
    // Narration stays live only in language 1. Just the global is cleared here, so NARRADOR in the
    // record keeps the stored choice.
    if (language != 1 && state.stNarrador) state.stNarrador = false;
    state.idioma.set(language);

    // Weekday 7 reads slot 6; a number outside 1 to 7 falls back to slot 0.
    const int today = state.vDiaMisterio[static_cast<std::size_t>((weekday >= 1 && weekday <= 7 ? weekday : 1) - 1)];
    if (record.has("MISTERIO")) {
        auto set = record.getInt("MISTERIO");
        if (!set || !between(*set, 1, 4)) record.set("MISTERIO", today);
    }
    // Type 1 follows the weekday even over a valid stored set; type 4 keeps the stored one.
    if (state.tpRosario == 1) record.set("MISTERIO", today);
}

}  // namespace terco
