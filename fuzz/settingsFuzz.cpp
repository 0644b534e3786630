// The settings file as anyone may leave it: loaded, prepared with the
// defaults, saved and loaded again. The prepared record holds only values
// the app can use, the save succeeds, the reload gives back exactly what was
// saved, and a file that could not be used is kept, byte for byte.
#include <cstdint>
#include <string>

#include "engine/core/log.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/storage/memoryStorage.hpp"
#include "fuzzCheck.hpp"
#include "shell/appState.hpp"
#include "shell/dbTerco.hpp"
#include "shell/narratedLanguages.hpp"
#include "shell/settingsDecoding.hpp"
#include "shell/settingsPreparation.hpp"

namespace {

using namespace terco;
namespace keys = settingsKeys;

engine::Runtime& runtime() {
    static engine::Runtime* shared = [] {
        engine::RuntimeOptions options;
        options.backend = engine::Backend::null;
        options.logToStdout = false;
        options.docsDir = "/nonexistent/terco-fuzz";  // never written: the target saves to memory
        options.locale = "pt_BR";
        return new engine::Runtime(options);
    }();
    return *shared;
}

bool within(const SettingsRecord& record, SettingsKey key, int low, int high) {
    const auto value = record.getInt(key);
    return value && *value >= low && *value <= high;
}

void checkUsable(const AppState& state) {
    const Settings& r = state.TercoSettings;
    FUZZ_CHECK(within(r, keys::TIPO_TERCO, 1, 4));
    FUZZ_CHECK(within(r, keys::IDIOMA, 1, 4));
    FUZZ_CHECK(within(r, keys::IDMUSICA, 0, 1) && r.getInt(keys::IDMUSICA) == r.idMusica());
    FUZZ_CHECK((r.getInt(keys::TIPO_ROSARIO) == 1 || r.getInt(keys::TIPO_ROSARIO) == 4) &&
               r.getInt(keys::TIPO_ROSARIO) == r.tpRosario());
    FUZZ_CHECK(within(r, keys::VERSION, 0, INT32_MAX));
    FUZZ_CHECK(!r.has(keys::INDEX) || within(r, keys::INDEX, 0, INT32_MAX));
    FUZZ_CHECK(!r.has(keys::MISTERIO) || within(r, keys::MISTERIO, 1, 4));
    for (const BoolSetting& flag : {keys::LADAINHA, keys::JACULATORIA, keys::NARRADOR, keys::VIBRAR, keys::MUSICA})
        FUZZ_CHECK(r.getBool(flag).has_value());
    FUZZ_CHECK(r.getBool(keys::MUSICA) == r.stMusica() && r.getBool(keys::VIBRAR) == r.stVibraCall());
    // The narrator speaks only as the user chose, and only in a language that
    // has recordings.
    FUZZ_CHECK(!r.stNarrador() || (r.getBool(keys::NARRADOR) == true && hasNarration(*r.getInt(keys::IDIOMA))));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file(reinterpret_cast<const char*>(data), size);
    engine::Log log;
    log.setEcho(false);
    engine::MemoryStorage storage;
    storage.put(dbTerco::fileName, file);
    AppState state(runtime());
    dbTerco db(storage, log);

    prepareTercoSettings(state, db.loadTable(), static_cast<int>(size % 7) + 1);
    checkUsable(state);
    FUZZ_CHECK(db.saveTable(state.TercoSettings));

    dbTerco again(storage, log);
    const auto reloaded = again.loadTable();
    FUZZ_CHECK(reloaded && *reloaded == state.TercoSettings.json());
    const bool damaged = !decodeSettingsText(file).damage.empty();
    FUZZ_CHECK(storage.read(std::string(dbTerco::fileName) + dbTerco::damagedSuffix) ==
               (damaged ? std::optional<std::string>(file) : std::nullopt));
    return 0;
}
