#include "shell/settingsPreparation.hpp"

#include <functional>

#include "shell/appState.hpp"

namespace terco {

namespace {

SettingsRecord freshRecord(const AppState& state) {
    SettingsRecord record;
    record.set(settingsKeys::INDEX, 0);
    record.set(settingsKeys::INDEX_ROSARIO, 0);
    record.set(settingsKeys::MISTERIO, 0);
    record.set(settingsKeys::VERSION, 0);
    record.set(settingsKeys::JACULATORIA, state.stJaculatoria);
    record.set(settingsKeys::IDMUSICA, 1);
    record.set(settingsKeys::TIPO_ROSARIO, state.tpRosario);
    record.set(settingsKeys::LADAINHA, false);
    record.set(settingsKeys::IDIOMA, state.idioma.getIdiomaPadrao());
    record.set(settingsKeys::TIPO_TERCO, 1);
    return record;
}

bool between(int value, int low, int high) { return value >= low && value <= high; }

// An integer key: kept and copied when valid; otherwise replaced by the default.
void prepareInt(SettingsRecord& record, SettingsKey key, int fallback, const std::function<bool(int)>& valid,
                int* global = nullptr) {
    auto value = record.getInt(key);
    if (!value || !valid(*value)) {
        record.set(key, fallback);
        return;
    }
    if (global) *global = *value;
}

void prepareBool(SettingsRecord& record, SettingsKey key, bool fallback, bool* global = nullptr) {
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

    prepareInt(record, settingsKeys::TIPO_TERCO, 1, [](int v) { return between(v, 1, 4); });
    prepareBool(record, settingsKeys::LADAINHA, false);
    prepareInt(record, settingsKeys::VERSION, 0, [](int v) { return v >= 0; });
    prepareBool(record, settingsKeys::JACULATORIA, state.stJaculatoria, &state.stJaculatoria);
    prepareBool(record, settingsKeys::NARRADOR, state.stNarrador, &state.stNarrador);
    prepareBool(record, settingsKeys::VIBRAR, state.stVibraCall, &state.stVibraCall);
    prepareBool(record, settingsKeys::MUSICA, state.stMusica, &state.stMusica);
    prepareInt(record, settingsKeys::IDMUSICA, state.idMusica, [](int v) { return between(v, 0, 1); }, &state.idMusica);
    prepareInt(record, settingsKeys::TIPO_ROSARIO, state.tpRosario, [](int v) { return v == 1 || v == 4; }, &state.tpRosario);
    prepareInt(record, settingsKeys::INDEX_ROSARIO, 0, any);
    prepareInt(record, settingsKeys::IDIOMA, state.idioma.getIdiomaPadrao(), [](int v) { return between(v, 1, 4); });

    // A position that cannot be one means nothing is under way.
    if (record.has(settingsKeys::INDEX)) {
        auto index = record.getInt(settingsKeys::INDEX);
        if (!index || *index < 0) record.set(settingsKeys::INDEX, 0);
    }

    const int language = record.intOr(settingsKeys::IDIOMA, 1);
    if (language != 1 && state.stNarrador) state.stNarrador = false;
    state.idioma.set(language);

    const int today = state.misterioOfWeekday(weekday);
    if (record.has(settingsKeys::MISTERIO)) {
        auto set = record.getInt(settingsKeys::MISTERIO);
        if (!set || !between(*set, 1, 4)) record.set(settingsKeys::MISTERIO, today);
    }
    if (state.tpRosario == 1) record.set(settingsKeys::MISTERIO, today);
}

}  // namespace terco
