/*
 * Checks how a stored settings file turns into the record the app runs on, and what a failed save
 * leaves behind. The preparation tests write a file, or none, into a temporary folder, boot an app
 * over it, pass the loaded table to prepareTercoSettings and read the record inside AppState
 * through typed keys. The last test needs no app: it drives dbTerco over a memory storage whose
 * writes can be made to fail.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "engine/storage/memoryStorage.hpp"
#include "shell/appState.hpp"
#include "shell/dbTerco.hpp"
#include "shell/settingsPreparation.hpp"
#include "support/testApp.hpp"

namespace terco {
namespace {

using testing::TempFolder;

// A key is never a bare string: a misspelt one would silently read its default.
static_assert(!std::is_convertible_v<const char*, SettingsKey>);

// Members are destroyed in reverse order, so the app goes before the folder it works in.
// TempFolder can't be copied or moved, which is why prepare() hands this out by pointer.
struct PreparedApp {
    TempFolder docs;
    std::unique_ptr<App> app;
    AppState& state() { return app->state(); }
    SettingsRecord& record() { return app->state().TercoSettings; }
};

// Loads `file` (or no file) and prepares the record as start-up does.
std::unique_ptr<PreparedApp> prepare(const std::optional<std::string>& file, int weekday = 5,
                                     const std::string& locale = "pt_BR") {
    auto p = std::make_unique<PreparedApp>();
    // An empty string still creates a file of zero bytes, a different case from no file at all.
    if (file) p->docs.write("TercoSettings.json", *file);
    testing::TestAppOptions options;
    options.locale = locale;
    p->app = testing::makeApp(p->docs, options);
    // The weekday counts from Sunday as 1 and is passed in, so a test can choose any day without
    // moving the app's clock.
    prepareTercoSettings(p->state(), p->state().dbObj.loadTable(), weekday);
    return p;
}

TEST(SettingsPreparation, AFirstStartGivesTheFreshRecordAndWritesNothing) {
    auto p = prepare(std::nullopt, /*Thursday*/ 5, "it_IT");
    SettingsRecord& r = p->record();
    EXPECT_EQ(r.getInt(settingsKeys::INDEX), 0);
    EXPECT_EQ(r.getInt(settingsKeys::INDEX_ROSARIO), 0);
    EXPECT_EQ(r.getInt(settingsKeys::VERSION), 0);
    EXPECT_EQ(r.getBool(settingsKeys::JACULATORIA), false);
    EXPECT_EQ(r.getInt(settingsKeys::IDMUSICA), 1);
    EXPECT_EQ(r.getInt(settingsKeys::TIPO_ROSARIO), 1);
    EXPECT_EQ(r.getBool(settingsKeys::LADAINHA), false);
    EXPECT_EQ(r.getInt(settingsKeys::TIPO_TERCO), 1);
    EXPECT_EQ(r.getBool(settingsKeys::NARRADOR), true);
    EXPECT_EQ(r.getBool(settingsKeys::VIBRAR), true);
    EXPECT_EQ(r.getBool(settingsKeys::MUSICA), true);
    EXPECT_EQ(r.getInt(settingsKeys::IDIOMA), 4);
    EXPECT_EQ(r.getInt(settingsKeys::MISTERIO), 4);  // Thursday: Luminous
    EXPECT_TRUE(p->state().TercoSettings.stNarrador());  // Italian is narrated too
    EXPECT_EQ(p->state().idioma.getIdioma(), 4);
    EXPECT_FALSE(p->docs.exists("TercoSettings.json"));
}

TEST(SettingsPreparation, TheWeekdayDecidesTheSetUnlessTheFullRosaryIsOn) {
    const int expected[] = {3, 1, 2, 3, 4, 2, 1};  // Sunday .. Saturday
    for (int weekday = 1; weekday <= 7; ++weekday) {
        // The stored 2 must give way to the day's set: weekday 1 expects expected[0], which is 3.
        // On weekdays 3 and 6 the day's set is itself 2, so the other days show the replacement.
        auto p = prepare(std::string(R"({"MISTERIO": 2, "TIPO_ROSARIO": 1})"), weekday);
        EXPECT_EQ(p->record().getInt(settingsKeys::MISTERIO), expected[weekday - 1]) << weekday;
    }
    auto full = prepare(std::string(R"({"MISTERIO": 2, "TIPO_ROSARIO": 4})"), 5);
    EXPECT_EQ(full->record().getInt(settingsKeys::MISTERIO), 2);
    EXPECT_EQ(full->state().TercoSettings.tpRosario(), 4);
}

TEST(SettingsPreparation, AnOlderFileIsFilledInAndKeepsWhatItHad) {
    // IDMUSICA 0 and MUSICA false are real choices and must not be mistaken for absent values and
    // given defaults.
    auto p = prepare(std::string(R"({"INDEX": 17, "IDIOMA": 3, "NARRADOR": true, "MUSICA": false,
                                     "IDMUSICA": 0, "JACULATORIA": true, "FAVOURITE": "kept"})"));
    SettingsRecord& r = p->record();
    EXPECT_EQ(r.getInt(settingsKeys::TIPO_TERCO), 1);
    EXPECT_EQ(r.getBool(settingsKeys::LADAINHA), false);
    EXPECT_EQ(r.getInt(settingsKeys::VERSION), 0);
    EXPECT_EQ(r.getInt(settingsKeys::INDEX), 17);
    EXPECT_EQ(r.getBool(settingsKeys::NARRADOR), true);
    EXPECT_TRUE(p->state().TercoSettings.stNarrador());  // and English is narrated
    EXPECT_FALSE(p->state().TercoSettings.stMusica());
    EXPECT_EQ(p->state().TercoSettings.idMusica(), 0);
    EXPECT_TRUE(p->state().TercoSettings.stJaculatoria());
    ASSERT_TRUE(p->state().save());
    // Reads the file back from disk, so both the unknown key and the filled-in TIPO_TERCO are
    // shown to survive a save.
    auto saved = nlohmann::json::parse(p->docs.read("TercoSettings.json"));
    EXPECT_EQ(saved["FAVOURITE"], "kept");
    EXPECT_EQ(saved["TIPO_TERCO"], 1);
}

TEST(SettingsPreparation, BadFilesAndBadValuesNeverReachTheTables) {
    // An index of -1 means the key must stay absent. Text that isn't a JSON object gives the fresh
    // record with INDEX 0, while an object without INDEX doesn't gain one. A bad value is replaced
    // by itself: INDEX 3.5 becomes 0, yet the whole number 2.0 is taken as language 2. MISTERIO 9
    // falls back to 4, the set for the default weekday 5.
    const struct {
        const char* file;
        int index, misterio, idioma, tipoTerco, idMusica, tpRosario;
    } cases[] = {
        {"", 0, 4, 1, 1, 1, 1},
        {"not json at all {", 0, 4, 1, 1, 1, 1},
        {"[1, 2, 3]", 0, 4, 1, 1, 1, 1},
        {"\"a string\"", 0, 4, 1, 1, 1, 1},
        {R"({"IDIOMA": 0, "INDEX": -5})", 0, 4, 1, 1, 1, 1},
        {R"({"IDIOMA": 7, "INDEX": 1000000000000})", 0, 4, 1, 1, 1, 1},
        {R"({"TIPO_TERCO": "x", "IDMUSICA": 3, "TIPO_ROSARIO": 2})", -1, 4, 1, 1, 1, 1},
        {R"({"TIPO_ROSARIO": 4, "MISTERIO": 9})", -1, 4, 1, 1, 1, 4},
        {R"({"TIPO_ROSARIO": 4, "MISTERIO": "2", "INDEX": 3.5})", 0, 4, 1, 1, 1, 4},
        {R"({"IDIOMA": 2.0, "TIPO_TERCO": 3, "INDEX": 12})", 12, 4, 2, 3, 1, 1},
        {R"({"NARRADOR": "yes", "VIBRAR": 1, "MUSICA": null})", -1, 4, 1, 1, 1, 1},
    };
    for (const auto& c : cases) {
        auto p = prepare(std::string(c.file));
        SettingsRecord& r = p->record();
        SCOPED_TRACE(c.file);
        // The fallback of -1 can't equal an expected index here, so an absent key fails the check.
        if (c.index >= 0) EXPECT_EQ(r.intOr(settingsKeys::INDEX, -1), c.index);
        else EXPECT_FALSE(r.has(settingsKeys::INDEX));
        EXPECT_EQ(r.getInt(settingsKeys::MISTERIO), c.misterio);
        EXPECT_EQ(r.getInt(settingsKeys::IDIOMA), c.idioma);
        EXPECT_EQ(r.getInt(settingsKeys::TIPO_TERCO), c.tipoTerco);
        EXPECT_EQ(r.getInt(settingsKeys::IDMUSICA), c.idMusica);
        EXPECT_EQ(p->state().TercoSettings.tpRosario(), c.tpRosario);
        // Only the type is pinned down: whatever the file held, a real boolean must come out.
        EXPECT_TRUE(r.getBool(settingsKeys::NARRADOR).has_value());
        EXPECT_TRUE(r.getBool(settingsKeys::VIBRAR).has_value());
        EXPECT_TRUE(r.getBool(settingsKeys::MUSICA).has_value());
    }
}

TEST(SettingsPreparation, DeeplyNestedOrHugeFilesCountAsNoFile) {
    auto nested = prepare(std::string(100000, '[') + std::string(100000, ']'));
    EXPECT_EQ(nested->record().getInt(settingsKeys::INDEX), 0);
    // This is a valid object holding INDEX 5, padded beyond 17 MiB. Reading 0 below therefore
    // shows that the whole file was set aside.
    std::string huge = R"({"INDEX": 5, "PAD": ")" + std::string(17 * 1024 * 1024, 'x') + "\"}";
    auto big = prepare(huge);
    EXPECT_EQ(big->record().getInt(settingsKeys::INDEX), 0);
}

TEST(DbTerco, AFailedSaveReportsFalseAndKeepsTheOldFile) {
    engine::Log log;
    log.setEcho(false);
    engine::MemoryStorage storage;
    dbTerco db(storage, log);
    SettingsRecord record;
    record.set(settingsKeys::INDEX, 3);
    ASSERT_TRUE(db.saveTable(record));
    // Writes fail only after one good save, so there is an old value, 3, for the failed save of 4
    // to leave alone.
    storage.failWrites(true);
    record.set(settingsKeys::INDEX, 4);
    EXPECT_FALSE(db.saveTable(record));
    EXPECT_EQ(db.loadTable()->at("INDEX"), 3);
    EXPECT_TRUE(log.contains("save TercoSettings.json failed"));
    EXPECT_TRUE(log.contains("save TercoSettings.json ok"));
}

}  // namespace
}  // namespace terco
