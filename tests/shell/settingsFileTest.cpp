// The settings file holds the user's place in the chaplet and every choice
// they made. Whatever state it is found in, the app starts, and nothing the
// user had is overwritten without a copy.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <memory>

#include "engine/core/log.hpp"
#include "engine/storage/folderStorage.hpp"
#include "engine/storage/memoryStorage.hpp"
#include "shell/dbTerco.hpp"
#include "support/testApp.hpp"

namespace terco {
namespace {

using testing::TempFolder;

constexpr const char* settingsFile = "TercoSettings.json";
constexpr const char* badFile = "TercoSettings.json.bad";

int linesContaining(const engine::Log& log, const std::string& text) {
    int count = 0;
    for (const std::string& line : log.lines()) count += line.find(text) != std::string::npos;
    return count;
}

SettingsRecord recordAt(int index) {
    SettingsRecord record;
    record.set(settingsKeys::INDEX, index);
    return record;
}

struct Damaged {
    const char* what;
    std::string content;
    const char* why;  // a part of the logged reason
};

// Builds little-endian UTF-16 with its byte-order mark: '{' becomes the bytes 7B 00. The braces in
// std::string{c, '\0'} matter, as they make a string of two characters; parentheses would read c
// as a count.
std::string utf16(const std::string& ascii) {
    std::string out = "\xFF\xFE";
    for (char c : ascii) out += std::string{c, '\0'};
    return out;
}

// Each row is unusable for one reason. The 65 nested arrays are well-formed, so only their depth
// rejects them, and the padding alone is as long as the largest read, so the text around it takes
// the file over the limit.
const Damaged damagedFiles[] = {
    {"a typo from a hand edit", R"({"INDEX": 12,, "IDIOMA": 1})", "not JSON"},
    {"a comment", "{\"INDEX\": 12} // where I stopped\n", "not JSON"},
    {"a UTF-16 byte-order mark", utf16(R"({"INDEX": 12})"), "not JSON"},
    {"a number out of range", R"({"INDEX": 12, "VERSION": 1e400})", "out of range"},
    {"nesting too deep", std::string(65, '[') + std::string(65, ']'), "nested deeper"},
    {"not an object", "[12, 1, 3]", "not a JSON object"},
    {"a file too large", R"({"INDEX": 12, "PAD": ")" + std::string(engine::Storage::maxReadBytes, 'x') + "\"}",
     "larger than"},
};

class SettingsFile : public ::testing::Test {
protected:
    SettingsFile() { log.setEcho(false); }
    TempFolder docs;
    engine::Log log;
};

TEST_F(SettingsFile, ADamagedFileIsMovedAsideByTheFirstSaveAndSaidSo) {
    for (const Damaged& damaged : damagedFiles) {
        SCOPED_TRACE(damaged.what);
        // A folder and log of its own for each row keep the counts below at one per damaged file.
        TempFolder folder;
        engine::Log runLog;
        runLog.setEcho(false);
        // The .bad name is already taken, so the save must deal with the earlier copy before the
        // new damage can have that name.
        folder.write(badFile, "damage from an earlier day");
        folder.write(settingsFile, damaged.content);
        engine::FolderStorage storage(folder.path().string());
        dbTerco db(storage, runLog);

        EXPECT_FALSE(db.loadTable().has_value());
        EXPECT_EQ(folder.read(settingsFile), damaged.content) << "loading alone must change nothing";
        ASSERT_TRUE(db.saveTable(recordAt(3)));
        EXPECT_EQ(folder.read(badFile), damaged.content);
        EXPECT_EQ(nlohmann::json::parse(folder.read(settingsFile))["INDEX"], 3);
        EXPECT_EQ(linesContaining(runLog, "moved aside as TercoSettings.json.bad"), 1);
        EXPECT_EQ(linesContaining(runLog, damaged.why), 1);

        ASSERT_TRUE(db.saveTable(recordAt(4)));
        EXPECT_EQ(folder.read(badFile), damaged.content) << "a later save must not move the good file aside";
        EXPECT_EQ(linesContaining(runLog, "moved aside"), 1);
    }
}

// Blank content loads as no record, like damage, but the save writes over it without leaving a
// copy.
TEST_F(SettingsFile, ABlankFileHoldsNothingToKeep) {
    docs.write(settingsFile, " \n");
    engine::FolderStorage storage(docs.path().string());
    dbTerco db(storage, log);
    EXPECT_FALSE(db.loadTable().has_value());
    ASSERT_TRUE(db.saveTable(recordAt(1)));
    EXPECT_FALSE(docs.exists(badFile));
}

TEST_F(SettingsFile, AFileThatCannotBeReadIsNeverReplacedUntilItCanBe) {
    docs.write(settingsFile, R"({"INDEX": 57, "IDIOMA": 1})");
    // The flag is shared between the test and the replaced call, so the test can lift the denial
    // after the storage has been built.
    auto denied = std::make_shared<bool>(true);
    engine::FileCalls calls = engine::FileCalls::system();
    // Failing the call itself works for root too, whom file permissions would not stop. The real
    // open is captured before it is replaced, and errno carries the reason as the system call
    // would.
    calls.open = [denied, real = calls.open](const char* path, int flags) {
        if (*denied) {
            errno = EACCES;
            return -1;
        }
        return real(path, flags);
    };
    engine::FolderStorage storage(docs.path().string(), calls);
    dbTerco db(storage, log);

    EXPECT_FALSE(db.loadTable().has_value());
    EXPECT_TRUE(log.contains("settings: cannot read"));
    // A save now would put 0 over the stored place 57 that nobody could read, so it is refused,
    // and each of the two attempts logs its reason.
    EXPECT_FALSE(db.saveTable(recordAt(0)));
    EXPECT_FALSE(db.saveTable(recordAt(1)));
    EXPECT_EQ(docs.read(settingsFile), R"({"INDEX": 57, "IDIOMA": 1})");
    EXPECT_FALSE(docs.exists(badFile));
    EXPECT_EQ(linesContaining(log, "save TercoSettings.json failed: cannot read the file on disk"), 2);

    *denied = false;  // permissions mended while the app runs
    // There is no second load in between: the save itself looks at the file again, finds it
    // readable and replaces it.
    ASSERT_TRUE(db.saveTable(recordAt(2)));
    EXPECT_EQ(nlohmann::json::parse(docs.read(settingsFile))["INDEX"], 2);
}

// A store that has just found its file damaged.
class DamagedInMemory : public SettingsFile {
protected:
    // The base class makes the log first, then storage and db follow in the order they are
    // declared. db needs both, so that order must stay.
    DamagedInMemory() {
        storage.put(settingsFile, "{oops");
        EXPECT_FALSE(db.loadTable().has_value());
    }
    engine::MemoryStorage storage;
    dbTerco db{storage, log};
};

// The store still remembers the damage, but with the file gone there is nothing to move, and the
// save must not fail over it.
TEST_F(DamagedInMemory, AFileRemovedAfterItWasFoundDamagedIsSimplyWritten) {
    storage.remove(settingsFile);
    ASSERT_TRUE(db.saveTable(recordAt(5)));
    EXPECT_EQ(nlohmann::json::parse(*storage.read(settingsFile))["INDEX"], 5);
    EXPECT_FALSE(storage.read(badFile).has_value());
}

// The new record is given up rather than the only copy of the user's file.
TEST_F(DamagedInMemory, ADamagedFileThatCannotBeMovedAsideIsNotOverwritten) {
    storage.failWrites(true);
    EXPECT_FALSE(db.saveTable(recordAt(5)));
    EXPECT_EQ(storage.read(settingsFile), "{oops");
    EXPECT_TRUE(log.contains("save TercoSettings.json failed: cannot move the damaged file aside"));
}

// The leftovers share a leading dot, the settings file's name and a six-character ending. One is
// cut short and one is empty; both go, and the real file still loads.
TEST_F(SettingsFile, TemporariesOfAnInterruptedSaveAreRemovedWhenLoading) {
    docs.write(settingsFile, R"({"INDEX": 8})");
    docs.write(".TercoSettings.json.q1W2e3", R"({"IND)");
    docs.write(".TercoSettings.json.Zz9Yy8", "");
    engine::FolderStorage storage(docs.path().string());
    dbTerco db(storage, log);
    ASSERT_TRUE(db.loadTable().has_value());
    EXPECT_FALSE(docs.exists(".TercoSettings.json.q1W2e3"));
    EXPECT_FALSE(docs.exists(".TercoSettings.json.Zz9Yy8"));
    EXPECT_TRUE(log.contains("settings: removed 2 temporary file(s)"));
}

TEST(SettingsFileAtStartUp, AFifoAtTheSettingsPathDoesNotHoldUpStartUp) {
    TempFolder docs;
    const std::string fifo = docs.file(settingsFile);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    auto app = testing::makeApp(docs);
    // Opening a FIFO for reading normally blocks until a writer comes, so start-up runs on another
    // thread and the test waits ten seconds at most.
    auto starting = std::async(std::launch::async, [&] { app->start(); });
    if (starting.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ::close(::open(fifo.c_str(), O_WRONLY));  // release the blocked start-up
        // The future from std::async waits for its thread when destroyed, so a blocked start-up
        // has to be let go before the test can report its failure.
        starting.wait();
        FAIL() << "start-up waited on the FIFO";
    }
    app->runtime().advance(2000);
    EXPECT_EQ(app->runtime().scenes().currentName(), "mainScene");
    EXPECT_TRUE(app->runtime().log().contains("is not a regular file"));
    ASSERT_TRUE(app->state().save());
    // Reading this back as JSON also shows that the save put a regular file in the FIFO's place.
    EXPECT_EQ(nlohmann::json::parse(docs.read(settingsFile))["INDEX"], 0);
}

TEST(SettingsFileAtStartUp, ADamagedFileIsKeptAsideAndTheAppStartsFresh) {
    TempFolder docs;
    // The trailing comma alone makes this invalid JSON. Nothing is salvaged from it: the app
    // starts at 0, not at 40, and the old text lives on in the .bad copy.
    docs.write(settingsFile, R"({"INDEX": 40, "TIPO_TERCO": 1,})");
    auto app = testing::makeApp(docs);
    app->start();
    app->runtime().advance(2000);
    EXPECT_EQ(app->runtime().scenes().currentName(), "mainScene");
    ASSERT_TRUE(app->state().save());
    EXPECT_EQ(docs.read(badFile), R"({"INDEX": 40, "TIPO_TERCO": 1,})");
    EXPECT_EQ(nlohmann::json::parse(docs.read(settingsFile))["INDEX"], 0);
}

}  // namespace
}  // namespace terco
