/*
 * Runs FolderStorage against a real scratch folder and judges it by what is left on disk as well
 * as by what it returns. A save fills a temporary and then puts it in place of the target, so many
 * tests list the folder afterwards to show that no extra name stayed. Links are followed to the
 * file they name for reading, saving, moving aside and sweeping, while folders, FIFOs and loops of
 * links each have an outcome of their own. The last tests cover refused names, for MemoryStorage
 * too, and its simulated write failures.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>

#include "engine/storage/folderStorage.hpp"
#include "engine/storage/memoryStorage.hpp"
#include "support/tempFolder.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder of its own, so a listing shows only what that test made.
class FolderStorageTest : public ::testing::Test {
protected:

    // Sorted so that it can be compared with a fixed list; names starting with a dot are included,
    // which is how a forgotten temporary would be noticed.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    ::testsupport::TempFolder scratch;
    // Must stay below scratch: members are initialised in the order they are declared, and this
    // one takes its path from scratch.
    const fs::path folder = scratch.path();
};

TEST_F(FolderStorageTest, WriteReplacesTheWholeFileAndLeavesNoTemporary) {
    FolderStorage storage(folder.string());
    EXPECT_FALSE(storage.read("TercoSettings.json").has_value());
    ASSERT_TRUE(storage.writeAtomic("TercoSettings.json", "{\"INDEX\":12, \"long\":\"xxxxxxxxxx\"}"));
    // Shorter than the first content on purpose: writing over the old file in place without
    // truncating it would leave a tail behind the "{}".
    ASSERT_TRUE(storage.writeAtomic("TercoSettings.json", "{}"));
    EXPECT_EQ(storage.read("TercoSettings.json"), "{}");
    EXPECT_EQ(entries(), std::vector<std::string>{"TercoSettings.json"});
    EXPECT_EQ(storage.pathOf("TercoSettings.json"), (folder / "TercoSettings.json").string());
}

TEST_F(FolderStorageTest, MissingFolderIsCreatedOnTheFirstWrite) {
    // Two levels are missing, so creating only the last one would not be enough.
    FolderStorage storage((folder / "docs" / "deeper").string());
    EXPECT_TRUE(storage.writeAtomic("a.json", "1"));
    EXPECT_EQ(storage.read("a.json"), "1");
}

TEST_F(FolderStorageTest, NameThatIsAFolderFailsAndKeepsIt) {
    // The folder has something in it, so the test also notices a save that clears the name before
    // putting the file there.
    fs::create_directories(folder / "TercoSettings.json" / "inside");
    FolderStorage storage(folder.string());
    EXPECT_FALSE(storage.writeAtomic("TercoSettings.json", "{}"));
    EXPECT_TRUE(fs::is_directory(folder / "TercoSettings.json" / "inside"));
    EXPECT_FALSE(storage.read("TercoSettings.json").has_value());
    EXPECT_EQ(entries(), std::vector<std::string>{"TercoSettings.json"}) << "temporary file left behind";
}

TEST_F(FolderStorageTest, WriteThatFailsHalfwayKeepsTheOldContent) {
    // A file-size limit makes write() fail part way through, as a full disk
    // would (and works even for root, unlike a read-only folder).
    FolderStorage storage(folder.string());
    ASSERT_TRUE(storage.writeAtomic("TercoSettings.json", "old"));

    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // The default action of SIGXFSZ ends the process; with the signal ignored, a write past the
    // limit fails with EFBIG and the save can report it.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered, since a process without privileges could not raise a lowered
    // hard limit again.
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // Of the 5000 bytes only the first 1000 fit, so the failure comes after part of the content
    // has been written.
    bool written = storage.writeAtomic("TercoSettings.json", std::string(5000, 'n'));
    // Limit and handler belong to the whole process, so both are put back before any expectation
    // runs or reports.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(storage.read("TercoSettings.json"), "old");
    EXPECT_EQ(entries(), std::vector<std::string>{"TercoSettings.json"}) << "temporary file left behind";
}

TEST_F(FolderStorageTest, FileOverTheCapReadsAsTooLarge) {
    FolderStorage storage(folder.string());
    {
        std::ofstream big(folder / "big.json", std::ios::binary);
        // Seeking to the cap and putting one byte gives a file of maxReadBytes + 1 without writing
        // everything before it.
        big.seekp(static_cast<std::streamoff>(Storage::maxReadBytes));
        big.put('x');  // one byte over the cap
    }
    EXPECT_EQ(storage.readFile("big.json").status, FileRead::Status::tooLarge);
    EXPECT_FALSE(storage.read("big.json").has_value());
    // Cutting off that one byte leaves exactly the cap, which must still be readable: the limit is
    // inclusive.
    fs::resize_file(folder / "big.json", Storage::maxReadBytes);
    std::optional<std::string> atCap = storage.read("big.json");
    ASSERT_TRUE(atCap.has_value());
    EXPECT_EQ(atCap->size(), Storage::maxReadBytes);
}

TEST(FolderStorage, WithoutAFolderNothingIsReadOrWritten) {
    // An empty name must not turn "a.json" into "/a.json".
    FolderStorage storage("");
    EXPECT_FALSE(storage.writeAtomic("passwd", "x"));
    EXPECT_FALSE(storage.read("passwd").has_value()) << "read from the root folder";
    EXPECT_EQ(storage.pathOf("passwd"), "");
}

TEST_F(FolderStorageTest, FolderOfTheSameNameReadsAsMissing) {
    fs::create_directories(folder / "sub");
    FolderStorage storage(folder.string());
    EXPECT_FALSE(storage.read("sub").has_value());
}

TEST_F(FolderStorageTest, AFifoAtTheNameReadsAsNotAFileWithoutWaitingForAWriter) {
    const fs::path fifo = folder / "TercoSettings.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    FolderStorage storage(folder.string());
    // Opening a FIFO for reading normally waits for a writer. The read runs in another thread so
    // that this one can give up after five seconds.
    auto reading = std::async(std::launch::async, [&] { return storage.readFile("TercoSettings.json"); });
    if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // Let the blocked open return, or the test would hang with it.
        const int writer = ::open(fifo.c_str(), O_WRONLY);
        ::close(writer);
        FAIL() << "reading a FIFO blocked";
    }
    EXPECT_EQ(reading.get().status, FileRead::Status::notAFile);
    // A FIFO holds nothing a save could lose: the first save replaces it.
    ASSERT_TRUE(storage.writeAtomic("TercoSettings.json", "{}"));
    // The path is now a plain file, so the save replaced the FIFO and did not write into it, which
    // would have waited for a reader.
    EXPECT_TRUE(fs::is_regular_file(fifo));
    EXPECT_EQ(storage.read("TercoSettings.json"), "{}");
}

TEST_F(FolderStorageTest, ALinkedFileIsWrittenThroughAndKeepsItsPermissions) {
    const fs::path elsewhere = folder / "dotfiles";
    fs::create_directories(elsewhere);
    // The unnamed stream closes at the end of the statement, so "old" is on disk before the
    // permissions are set.
    std::ofstream(elsewhere / "terco.json") << "old";
    ::chmod((elsewhere / "terco.json").c_str(), 0640);
    fs::create_directories(folder / "docs");
    // The relative target counts from the folder that holds the link, docs, and not from the
    // working directory, so whatever resolves the link must join the two.
    fs::create_symlink("../dotfiles/terco.json", folder / "docs" / "TercoSettings.json");
    FolderStorage storage((folder / "docs").string());

    EXPECT_EQ(storage.read("TercoSettings.json"), "old");
    ASSERT_TRUE(storage.writeAtomic("TercoSettings.json", "new"));
    // Replacing the name itself would have turned the link into a plain file and left the old
    // content in dotfiles.
    EXPECT_TRUE(fs::is_symlink(folder / "docs" / "TercoSettings.json"));
    EXPECT_EQ(storage.read("TercoSettings.json"), "new");
    struct stat info {};
    ASSERT_EQ(::stat((elsewhere / "terco.json").c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries. Since the save puts a new file
    // in place, 0640 survives only if it is carried over from the old one.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    std::vector<std::string> inElsewhere;
    for (const auto& entry : fs::directory_iterator(elsewhere)) inElsewhere.push_back(entry.path().filename());
    EXPECT_EQ(inElsewhere, std::vector<std::string>{"terco.json"}) << "temporary file left beside the target";
}

// A save takes its permissions from the file it replaces and uses 0600 where there is none. The
// existing file is set to 0644 so that the two cases cannot be mistaken for each other.
TEST_F(FolderStorageTest, APlainFileKeepsItsPermissionsAndANewOneIsPrivate) {
    FolderStorage storage(folder.string());
    ASSERT_TRUE(storage.writeAtomic("fresh.json", "1"));
    std::ofstream(folder / "shared.json") << "old";
    ::chmod((folder / "shared.json").c_str(), 0644);
    ASSERT_TRUE(storage.writeAtomic("shared.json", "2"));
    struct stat fresh {}, shared {};
    ASSERT_EQ(::stat((folder / "fresh.json").c_str(), &fresh), 0);
    ASSERT_EQ(::stat((folder / "shared.json").c_str(), &shared), 0);
    EXPECT_EQ(fresh.st_mode & 0777, 0600u);
    EXPECT_EQ(shared.st_mode & 0777, 0644u);
}

TEST_F(FolderStorageTest, ALinkToADanglingNameCreatesTheFileItNames) {
    fs::create_symlink("real.json", folder / "TercoSettings.json");
    FolderStorage storage(folder.string());
    // The link exists but its target does not; that counts as missing, not unreadable, so a first
    // save may go ahead.
    EXPECT_EQ(storage.readFile("TercoSettings.json").status, FileRead::Status::missing);
    ASSERT_TRUE(storage.writeAtomic("TercoSettings.json", "{}"));
    EXPECT_TRUE(fs::is_symlink(folder / "TercoSettings.json"));
    // Reading real.json directly shows that the content went to the name the link gives.
    EXPECT_EQ(std::ifstream(folder / "real.json").get(), '{');
}

TEST_F(FolderStorageTest, ALinkToSomethingThatIsNoFileIsReplacedAndWhatItNamesIsLeftAlone) {
    // The FIFO stands for /dev/null and its kind, which a save must never touch.
    ASSERT_EQ(::mkfifo((folder / "device").c_str(), 0600), 0);
    fs::create_symlink("device", folder / "TercoSettings.json");
    FolderStorage storage(folder.string());
    EXPECT_EQ(storage.readFile("TercoSettings.json").status, FileRead::Status::notAFile);
    ASSERT_TRUE(storage.writeAtomic("TercoSettings.json", "{}"));
    // symlink_status looks at the name itself without following it; the plain path would be
    // followed and could not show that the link is gone.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "TercoSettings.json")));
    EXPECT_TRUE(fs::is_fifo(folder / "device"));
}

// a.json leads to b.json and back, so there is no final file to read or write. The status is
// unreadable and not missing, and the failed save leaves the link as it was.
TEST_F(FolderStorageTest, ALoopOfLinksIsRefusedForWriting) {
    fs::create_symlink("b.json", folder / "a.json");
    fs::create_symlink("a.json", folder / "b.json");
    FolderStorage storage(folder.string());
    EXPECT_EQ(storage.readFile("a.json").status, FileRead::Status::unreadable);
    EXPECT_FALSE(storage.writeAtomic("a.json", "{}"));
    EXPECT_TRUE(fs::is_symlink(folder / "a.json"));
}

// moveAside renames the file to its name plus the suffix, overwriting an earlier copy, and returns
// false when there is nothing to move.
TEST_F(FolderStorageTest, MovingAsideReplacesAnEarlierCopyAndGoesThroughLinks) {
    FolderStorage storage(folder.string());
    std::ofstream(folder / "TercoSettings.json.bad") << "older damage";
    std::ofstream(folder / "TercoSettings.json") << "{oops";
    ASSERT_TRUE(storage.moveAside("TercoSettings.json", ".bad"));
    EXPECT_EQ(storage.read("TercoSettings.json.bad"), "{oops");
    EXPECT_EQ(storage.readFile("TercoSettings.json").status, FileRead::Status::missing);
    EXPECT_FALSE(storage.moveAside("TercoSettings.json", ".bad")) << "nothing left to move";
    EXPECT_FALSE(storage.moveAside("TercoSettings.json", "/../x")) << "a suffix that leaves the folder";

    std::ofstream(folder / "target.json") << "[";
    fs::create_symlink("target.json", folder / "linked.json");
    // The file behind the link is the one that moves, so the copy is target.json.bad beside it and
    // not linked.json.bad; the link stays and now dangles.
    ASSERT_TRUE(storage.moveAside("linked.json", ".bad"));
    EXPECT_EQ(storage.read("target.json.bad"), "[");
    EXPECT_TRUE(fs::is_symlink(folder / "linked.json"));
}

// A leftover is a dot, the file's name, another dot and exactly six letters or digits. The kept
// names each miss by one detail: five characters, seven, a hyphen, another file's name, no leading
// dot, and the file itself.
TEST_F(FolderStorageTest, OnlyThisFilesOwnTemporariesAreSweptAway) {
    const std::vector<std::string> leftovers = {".TercoSettings.json.AbC123", ".TercoSettings.json.000000"};
    const std::vector<std::string> kept = {
        ".TercoSettings.json.AbC12",  ".TercoSettings.json.AbC1234", ".TercoSettings.json.AbC-12",
        ".Other.json.AbC123",         "TercoSettings.json.AbC123",   "TercoSettings.json",
    };
    for (const auto& name : leftovers) std::ofstream(folder / name) << "partial";
    for (const auto& name : kept) std::ofstream(folder / name) << "mine";
    // dir123 and lnk123 do fit the six-character pattern, so only their being a folder and a link
    // protects them from the sweep.
    fs::create_directories(folder / ".TercoSettings.json.dir123");
    fs::create_symlink("TercoSettings.json", folder / ".TercoSettings.json.lnk123");
    FolderStorage storage(folder.string());

    // The result counts the files removed: just the two leftovers out of ten entries.
    EXPECT_EQ(storage.removeLeftovers("TercoSettings.json"), 2);
    for (const auto& name : leftovers) EXPECT_FALSE(fs::exists(folder / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(fs::exists(folder / name)) << name;
    EXPECT_TRUE(fs::is_directory(folder / ".TercoSettings.json.dir123"));
    EXPECT_TRUE(fs::is_symlink(folder / ".TercoSettings.json.lnk123"));
}

TEST_F(FolderStorageTest, TemporariesBesideALinkedFileAreSweptToo) {
    fs::create_directories(folder / "elsewhere");
    std::ofstream(folder / "elsewhere" / "terco.json") << "{}";
    // Named after the link's target, terco.json, and lying in its folder, because that is where a
    // save through the link puts its temporary. A sweep of docs for the link's own name would find
    // nothing.
    std::ofstream(folder / "elsewhere" / ".terco.json.x1Y2z3") << "partial";
    fs::create_directories(folder / "docs");
    fs::create_symlink(folder / "elsewhere" / "terco.json", folder / "docs" / "TercoSettings.json");
    FolderStorage storage((folder / "docs").string());
    EXPECT_EQ(storage.removeLeftovers("TercoSettings.json"), 1);
    EXPECT_FALSE(fs::exists(folder / "elsewhere" / ".terco.json.x1Y2z3"));
}

// The parameter is a name that both storages must refuse.
class StorageNames : public ::testing::TestWithParam<const char*> {};

TEST_P(StorageNames, NamesReachingOutsideTheFolderAreRefused) {
    ::testsupport::TempFolder scratch;
    const fs::path folder = scratch.path();
    // The storage gets a subfolder, so "../escaped.json" would land in the scratch folder, where
    // the last check can see it.
    fs::create_directories(folder / "inner");
    FolderStorage storage((folder / "inner").string());
    MemoryStorage memory;
    const std::string name = GetParam();

    EXPECT_FALSE(storage.writeAtomic(name, "x"));
    EXPECT_FALSE(storage.read(name).has_value());
    EXPECT_EQ(storage.pathOf(name), "");
    EXPECT_FALSE(memory.writeAtomic(name, "x"));
    EXPECT_FALSE(fs::exists(folder / "escaped.json"));
}

// The rule is wider than leaving the folder: "a/b.json" would stay inside and "x..json" is an
// ordinary file name, yet any separator or double dot is refused. The backslash form is refused on
// Linux too, where it does not separate folders.
INSTANTIATE_TEST_SUITE_P(Refused, StorageNames,
                         ::testing::Values("", ".", "..", "../escaped.json", "a/b.json", "/etc/passwd",
                                           "..\\escaped.json", "x..json"));

TEST(MemoryStorage, FailingWritesKeepTheOldContent) {
    MemoryStorage storage;
    ASSERT_TRUE(storage.writeAtomic("TercoSettings.json", "old"));
    storage.failWrites(true);
    EXPECT_FALSE(storage.writeAtomic("TercoSettings.json", "new"));
    EXPECT_EQ(storage.read("TercoSettings.json"), "old");
    // Only the first write counts; the failed one must not raise the number.
    EXPECT_EQ(storage.writeCount(), 1);
}

}  // namespace
}  // namespace engine
