/*
 * Tests the file store on a real folder and its in-memory counterpart through the calls they
 * share, writeAtomic and read. The folder tests get a fresh directory each and check a write three
 * ways: by its return value, by reading the name back, and often by listing the directory, because
 * a stray temporary file counts as a failure too. A parameterised suite feeds both stores names
 * that must be refused, and the last test makes the in-memory store fail on request.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/storage/folderStorage.hpp"
#include "engine/storage/memoryStorage.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

class FolderStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep runs that share the temporary directory apart. A
        // leftover folder of the same name is removed first, so each test starts from an empty
        // one.
        folder = fs::temp_directory_path() /
                 ("terco-storage-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        // directory_iterator gives entries in no fixed order, so the names are sorted before they
        // are compared with a list.
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder;
};

TEST_F(FolderStorageTest, WriteReplacesTheWholeFileAndLeavesNoTemporary) {
    FolderStorage storage(folder.string());
    EXPECT_FALSE(storage.read("TercoSettings.json").has_value());
    // The first text is longer than the second: a write that reused the file without shortening it
    // would leave the tail of the old JSON after "{}".
    ASSERT_TRUE(storage.writeAtomic("TercoSettings.json", "{\"INDEX\":12, \"long\":\"xxxxxxxxxx\"}"));
    ASSERT_TRUE(storage.writeAtomic("TercoSettings.json", "{}"));
    EXPECT_EQ(storage.read("TercoSettings.json"), "{}");
    EXPECT_EQ(entries(), std::vector<std::string>{"TercoSettings.json"});
    EXPECT_EQ(storage.pathOf("TercoSettings.json"), (folder / "TercoSettings.json").string());
}

TEST_F(FolderStorageTest, MissingFolderIsCreatedOnTheFirstWrite) {
    FolderStorage storage((folder / "docs" / "deeper").string());
    EXPECT_TRUE(storage.writeAtomic("a.json", "1"));
    EXPECT_EQ(storage.read("a.json"), "1");
}

TEST_F(FolderStorageTest, NameThatIsAFolderFailsAndKeepsIt) {
    // The child folder makes the target a directory that is not empty, so neither a rename over it
    // nor a plain remove can replace it. The write has to report failure and clear away whatever
    // it had already created.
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
    // By default SIGXFSZ ends the process. It has to be ignored before the limit drops, so that
    // the oversized write returns an error instead.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays as it was, which lets the process raise
    // the soft one again without privileges.
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // 5000 bytes against a limit of 1000. The result is kept in a variable and checked later,
    // because the limit covers the whole process, including any file the test output goes to.
    bool written = storage.writeAtomic("TercoSettings.json", std::string(5000, 'n'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(storage.read("TercoSettings.json"), "old");
    EXPECT_EQ(entries(), std::vector<std::string>{"TercoSettings.json"}) << "temporary file left behind";
}

TEST_F(FolderStorageTest, FileOverTheCapReadsAsUnreadable) {
    FolderStorage storage(folder.string());
    {
        std::ofstream big(folder / "big.json", std::ios::binary);
        // Seeking past the end and writing a single byte gives a file of maxReadBytes + 1 bytes
        // without writing the rest. The enclosing block closes the stream, so the byte is on disk
        // before the read.
        big.seekp(static_cast<std::streamoff>(Storage::maxReadBytes));
        big.put('x');  // one byte over the cap
    }
    EXPECT_FALSE(storage.read("big.json").has_value());
    // One byte shorter is exactly the cap, which must still be readable: the limit is inclusive.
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

class StorageNames : public ::testing::TestWithParam<const char*> {};

TEST_P(StorageNames, NamesReachingOutsideTheFolderAreRefused) {
    fs::path folder = fs::temp_directory_path() / ("terco-names-" + std::to_string(::getpid()));
    // The store's root is one level down, so "../escaped.json" would land in a folder this test
    // owns and can look into afterwards.
    fs::create_directories(folder / "inner");
    FolderStorage storage((folder / "inner").string());
    MemoryStorage memory;
    const std::string name = GetParam();

    EXPECT_FALSE(storage.writeAtomic(name, "x"));
    EXPECT_FALSE(storage.read(name).has_value());
    EXPECT_EQ(storage.pathOf(name), "");
    EXPECT_FALSE(memory.writeAtomic(name, "x"));
    EXPECT_FALSE(fs::exists(folder / "escaped.json"));
    fs::remove_all(folder);
}

// The rule is stricter than the file system's: "x..json" is refused merely for containing two
// dots, and a backslash is refused although it is an ordinary character in a Linux file name.
INSTANTIATE_TEST_SUITE_P(Refused, StorageNames,
                         ::testing::Values("", ".", "..", "../escaped.json", "a/b.json", "/etc/passwd",
                                           "..\\escaped.json", "x..json"));

TEST(MemoryStorage, FailingWritesKeepTheOldContent) {
    MemoryStorage storage;
    ASSERT_TRUE(storage.writeAtomic("TercoSettings.json", "old"));
    storage.failWrites(true);
    EXPECT_FALSE(storage.writeAtomic("TercoSettings.json", "new"));
    EXPECT_EQ(storage.read("TercoSettings.json"), "old");
    // Only the successful write is counted; the refused one leaves the counter at 1.
    EXPECT_EQ(storage.writeCount(), 1);
}

}  // namespace
}  // namespace engine
