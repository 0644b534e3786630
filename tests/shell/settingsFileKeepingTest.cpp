// What a save keeps of what was there before it: the values the app does
// not know, every damaged file it had to move aside, the file's owner, and
// another instance's save in progress. And when a save fails, the log says
// why, in the system's words.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/log.hpp"
#include "engine/storage/folderLock.hpp"
#include "engine/storage/folderStorage.hpp"
#include "shell/dbTerco.hpp"
#include "shell/rawMembers.hpp"
#include "support/testApp.hpp"

namespace terco {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

constexpr const char* settingsFile = "TercoSettings.json";

SettingsRecord recordAt(int index) {
    SettingsRecord record;
    record.set(settingsKeys::INDEX, index);
    return record;
}

// Each test gets its own folder and log. The stores a test builds share that log, so a count taken
// at the end covers all of its loads and saves.
class KeptBySaves : public ::testing::Test {
protected:
    KeptBySaves() { log.setEcho(false); }
    // Counts lines, not occurrences: a line that holds the text twice still adds one.
    int linesContaining(const std::string& text) const {
        int count = 0;
        for (const std::string& line : log.lines()) count += line.find(text) != std::string::npos;
        return count;
    }
    TempFolder docs;
    engine::Log log;
};

TEST_F(KeptBySaves, ValuesTheAppLeavesAloneComeBackByteForByte) {
    // A plain parse and dump would alter several of these: the two huge integers do not fit 64
    // bits and would become floating-point, 1.50 would lose its zero, 1e2 its exponent, and the
    // escape would come out as a UTF-8 letter.
    const char* file = R"({"INDEX": 2, "BIG": 123456789012345678901234567890, "U65": 18446744073709551617,
        "NEST": {"a": 1.50, "b": [1e2, "x\u00e9"]}, "FLOAT": 1.0, "IDIOMA": 1})";
    docs.write(settingsFile, file);
    engine::FolderStorage storage(docs.path().string());
    dbTerco db(storage, log);
    const std::optional<nlohmann::json> loaded = db.loadTable();
    ASSERT_TRUE(loaded);
    SettingsRecord record(*loaded);
    record.set(settingsKeys::INDEX, 5);
    ASSERT_TRUE(db.saveTable(record));

    const std::string saved = docs.read(settingsFile);
    // The writer sets no space after a top-level colon, yet the nested value keeps its inner
    // spaces, because its old text is copied whole instead of being dumped again.
    for (const char* kept : {R"("BIG":123456789012345678901234567890)", R"("U65":18446744073709551617)",
                             R"("NEST":{"a": 1.50, "b": [1e2, "x\u00e9"]})", R"("FLOAT":1.0)", R"("IDIOMA":1)"})
        EXPECT_NE(saved.find(kept), std::string::npos) << kept << " in " << saved;
    EXPECT_EQ(nlohmann::json::parse(saved)["INDEX"], 5) << "what the app changed is written anew";
}

TEST(RawMembers, OnlyTheVerySameValueKeepsItsText) {
    // The closing brace inside the string "}" must not end the nested object, or the text kept for
    // C would be cut short.
    const auto raw = rawMembersOf(R"( {"A": 3.0, "B": "x", "B": "y", "C": [1, {"d": "}"}]} )");
    ASSERT_EQ(raw.size(), 3u);
    EXPECT_EQ(raw.at("B"), R"("y")") << "the last of duplicate names wins, as in the decoder";
    EXPECT_EQ(raw.at("C"), R"([1, {"d": "}"}])");
    // 3 equals 3.0, but a reader that wants a whole number rejects 3.0.
    EXPECT_EQ(dumpKeepingRaw({{"A", 3}, {"B", "y"}}, raw), R"({"A":3,"B":"y"})");
    EXPECT_EQ(dumpKeepingRaw({{"A", 3.0}}, raw), R"({"A":3.0})");
    // Input that is no complete object gives an empty map, so a half-read member is never handed
    // on as text to keep.
    for (const char* notAnObject : {"[1]", R"({"A": )", R"({"A" 1})", R"({"A": "x)", ""})
        EXPECT_TRUE(rawMembersOf(notAnObject).empty()) << notAnObject;
}

// Each round damages the file again, loads it in a new store and saves, as a fresh run of the app
// would. The newest damage takes the name .bad and the older ones move up by one number.
TEST_F(KeptBySaves, EarlierDamagedFilesAreKeptAFewAtMostAndEveryMoveIsLogged) {
    engine::FolderStorage storage(docs.path().string());
    for (int damage = 1; damage <= 5; ++damage) {
        docs.write(settingsFile, "{damage " + std::to_string(damage));
        dbTerco db(storage, log);
        EXPECT_FALSE(db.loadTable());
        ASSERT_TRUE(db.saveTable(recordAt(damage)));
    }
    EXPECT_EQ(docs.read("TercoSettings.json.bad"), "{damage 5");
    EXPECT_EQ(docs.read("TercoSettings.json.bad.1"), "{damage 4");
    EXPECT_EQ(docs.read("TercoSettings.json.bad.2"), "{damage 3");
    EXPECT_EQ(docs.read("TercoSettings.json.bad.3"), "{damage 2");
    EXPECT_FALSE(docs.exists("TercoSettings.json.bad.4")) << "a few at most";
    // 1 + 2 + 3 + 4 + 4 shifts and moves over the five saves.
    EXPECT_EQ(linesContaining("settings: moved "), 14);
    // The step from .2 to .3 first happens in the fourth save, with damage 1, and again in the
    // fifth, where damage 2 takes its place. That is why damage 1 is gone at the end.
    EXPECT_EQ(linesContaining("TercoSettings.json.bad.2 to " + docs.file("TercoSettings.json.bad.3")), 2);
}

// Both failures come from the shape of the folder tree and not from permission bits, so they also
// occur when the tests run as root.
TEST_F(KeptBySaves, AFailedSaveSaysWhyAndWhere) {
    docs.write("plainfile", "");
    // A plain file stands where a parent folder is needed, so making the folder fails before there
    // is anything to write.
    engine::FolderStorage underAFile((docs.path() / "plainfile" / "docs").string());
    dbTerco db(underAFile, log);
    EXPECT_FALSE(db.saveTable(recordAt(1)));
    EXPECT_TRUE(log.contains("save TercoSettings.json failed: cannot make the folder " + docs.file("plainfile")))
        << log.lines().back();
    EXPECT_TRUE(log.contains("Not a directory")) << log.lines().back();

    // Here the folder is usable and the new file can be written; the save fails only at its last
    // step, since a file cannot be renamed onto a directory.
    fs::create_directories(docs.path() / settingsFile);  // a folder where the file should be
    engine::FolderStorage blocked(docs.path().string());
    dbTerco blockedDb(blocked, log);
    EXPECT_FALSE(blockedDb.saveTable(recordAt(1)));
    EXPECT_TRUE(log.contains("cannot rename the new file onto " + docs.file(settingsFile) + ": Is a directory"))
        << log.lines().back();
}

TEST_F(KeptBySaves, ADocumentsFolderThatIsADanglingLinkIsMadeWhereItPoints) {
    // Neither "elsewhere" nor "terco" exists yet. The save has to make both at the link's target
    // and leave the link itself in place.
    const fs::path target = docs.path() / "elsewhere" / "terco";
    fs::create_symlink(target, docs.path() / "docs");
    engine::FolderStorage storage((docs.path() / "docs").string());
    dbTerco db(storage, log);
    ASSERT_TRUE(db.saveTable(recordAt(7)));
    EXPECT_TRUE(fs::is_symlink(docs.path() / "docs"));
    EXPECT_TRUE(fs::exists(target / settingsFile));
}

TEST_F(KeptBySaves, RootWritingAnotherUsersFileKeepsItTheirsAndSaysSo) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    // The numbers need no account on the machine, as chown accepts ids that no user has.
    constexpr uid_t user = 54321;
    constexpr gid_t group = 54322;
    fs::create_directories(docs.path() / "home");
    docs.write("home/TercoSettings.json", R"({"INDEX": 3})");
    ASSERT_EQ(::chown(docs.file("home/TercoSettings.json").c_str(), user, group), 0);
    // The settings path is a link into the other user's folder, so the checks below look at the
    // file it points to: the save must reach that one.
    fs::create_symlink(docs.path() / "home" / settingsFile, docs.path() / settingsFile);
    engine::FolderStorage storage(docs.path().string());
    dbTerco db(storage, log);
    ASSERT_TRUE(db.loadTable());
    ASSERT_TRUE(db.saveTable(recordAt(4)));
    // A file that root creates and renames into place would belong to root, so the owner has to be
    // handed on at each save. The second save shows that this lasts, while the log line still
    // comes once.
    ASSERT_TRUE(db.saveTable(recordAt(5)));
    struct stat info {};
    ASSERT_EQ(::stat(docs.file("home/TercoSettings.json").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, user);
    EXPECT_EQ(info.st_gid, group);
    EXPECT_EQ(linesContaining("as root; it stays owned by user 54321"), 1) << "said once, not at every step";

    // A first save into a folder of theirs gives the new file to them too.
    TempFolder theirs;
    ASSERT_EQ(::chown(theirs.path().c_str(), user, group), 0);
    engine::FolderStorage fresh(theirs.path().string());
    ASSERT_TRUE(fresh.writeAtomic(settingsFile, "{}"));
    ASSERT_EQ(::stat(theirs.file(settingsFile).c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, user);
}

// A child process holds the documents folder as a running instance would,
// until the test lets it go.
class OtherInstance {
public:
    // Forks a child that takes the lock and reports one byte through the first pipe: 'y' if it
    // holds the folder, 'n' if not. The constructor waits for that byte, so the lock's state is
    // settled when it returns. If a pipe cannot be made, held() stays false.
    explicit OtherInstance(const std::string& folder) {
        int ready[2], release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);  // or the release would never come
            engine::FolderLock lock;
            std::string why;
            const char held = lock.acquire(folder, why) == engine::FolderLock::Result::held ? 'y' : 'n';
            (void)!::write(ready[1], &held, 1);
            // Nothing is ever sent here: the read ends when the parent closes its end of the pipe.
            // The child then leaves through _exit, which skips destructors and exit handlers
            // copied from the test process, and the lock goes with the process.
            char ignored;
            (void)!::read(release[0], &ignored, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        release_ = release[1];
        char held = 'n';
        // The parent has closed its own write end by now, so a child that dies without answering
        // makes this read return 0 instead of waiting for good.
        held_ = ::read(ready[0], &held, 1) == 1 && held == 'y';
        ::close(ready[0]);
    }
    ~OtherInstance() { stop(); }
    bool held() const { return held_; }
    // Closing the pipe wakes the child, and waitpid returns once it is gone, so the folder is free
    // afterwards. Setting pid_ to -1 makes the destructor's later call do nothing.
    void stop() {
        if (pid_ <= 0) return;
        ::close(release_);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool held_ = false;
};

TEST_F(KeptBySaves, TemporariesOfARunningInstanceAreLeftAloneUntilItHasGone) {
    docs.write(settingsFile, R"({"INDEX": 8})");
    docs.write(".TercoSettings.json.q1W2e3", R"({"INDEX": 9})");  // its save about to be renamed
    OtherInstance other(docs.path().string());
    ASSERT_TRUE(other.held());
    // One storage serves both loads, so having met another holder once must not stop the clean-up
    // later.
    engine::FolderStorage storage(docs.path().string());
    {
        dbTerco db(storage, log);
        ASSERT_TRUE(db.loadTable());
        EXPECT_TRUE(docs.exists(".TercoSettings.json.q1W2e3"));
        EXPECT_TRUE(log.contains("another instance holds the documents folder"));
    }
    other.stop();
    dbTerco db(storage, log);
    ASSERT_TRUE(db.loadTable());
    EXPECT_FALSE(docs.exists(".TercoSettings.json.q1W2e3"));
}

TEST(FolderLock, OneHolderAtATimeAndItsOwnProcessIsNotAnother) {
    TempFolder docs;
    // None of these folders exists: acquire has to create the whole path before it can lock it.
    const std::string folder = (docs.path() / "made" / "by" / "the lock").string();
    engine::FolderLock first;
    std::string why;
    ASSERT_EQ(first.acquire(folder, why), engine::FolderLock::Result::held) << why;
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_FALSE(engine::FolderLock::heldElsewhere(folder)) << "this process is not another instance";
    {
        // A real second process is needed here, since the lock does not count its own process as
        // another instance.
        OtherInstance other(folder);
        EXPECT_FALSE(other.held());
    }
    first.release();
    OtherInstance other(folder);
    EXPECT_TRUE(other.held());
    EXPECT_TRUE(engine::FolderLock::heldElsewhere(folder));
    // Now the roles are swapped: the child holds the folder and this process is refused. The
    // result is busy, which is kept apart from unavailable, the answer for an empty path.
    engine::FolderLock second;
    EXPECT_EQ(second.acquire(folder, why), engine::FolderLock::Result::busy);
    EXPECT_NE(why.find("in use by another instance"), std::string::npos) << why;
    EXPECT_EQ(engine::FolderLock().acquire("", why), engine::FolderLock::Result::unavailable);
}

}  // namespace
}  // namespace terco
