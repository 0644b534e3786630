// Every way a save can fail part way (the disk fills, the device fails a
// flush, the rename is refused) must leave the file the user already has,
// and no temporary file behind; a read that fails says so instead of
// passing for a missing file, which a save would replace.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "engine/storage/folderStorage.hpp"
#include "support/tempFolder.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Docs = ::testsupport::TempFolder;

// One way to break a save. inject overwrites a call in the table it is given and leaves the others
// real, so the save runs normally up to the broken step.
struct WriteFault {
    const char* name;
    std::function<void(FileCalls&)> inject;
};

// Passes half of the first write of two bytes or more to the real call, then fails with ENOSPC.
// The save must therefore cope with a short count first and an error after it, with part of the
// content already on disk.
void shortWriteThenFull(FileCalls& calls) {
    // real copies the earlier function before the assignment replaces it, so the wrapper does not
    // call itself. The flag sits behind a shared_ptr so that copies of the lambda share it, and so
    // that a lambda that is not mutable can still set it.
    calls.write = [real = calls.write, wrote = std::make_shared<bool>(false)](int fd, const void* data,
                                                                             std::size_t size) -> ssize_t {
        if (!*wrote && size > 1) {
            *wrote = true;
            return real(fd, data, size / 2);
        }
        errno = ENOSPC;
        return -1;
    };
}

// The faults follow the stages of a save: write, flush, rename. A write that returns 0 sets no
// errno, so code that looks only for -1 could retry without end or take the save as done.
const WriteFault writeFaults[] = {
    {"a short write, then a full disk", shortWriteThenFull},
    {"a write that takes nothing", [](FileCalls& c) { c.write = [](int, const void*, std::size_t) -> ssize_t { return 0; }; }},
    {"a write error", [](FileCalls& c) { c.write = [](int, const void*, std::size_t) -> ssize_t { errno = EIO; return -1; }; }},
    {"a failing flush", [](FileCalls& c) { c.fsync = [](int) { errno = EIO; return -1; }; }},
    {"a failing rename", [](FileCalls& c) { c.rename = [](const char*, const char*) { errno = EXDEV; return -1; }; }},
};

// Sorted because directory_iterator gives no fixed order. Names starting with a dot are listed
// too, so a hidden temporary would show up.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(StorageFaults, AFailedSaveLeavesTheOldFileAndNoTemporary) {
    for (const WriteFault& fault : writeFaults) {
        SCOPED_TRACE(fault.name);
        Docs docs;
        docs.write("TercoSettings.json", R"({"INDEX": 41})");
        // A new table for each fault, so that the faults do not pile up from one round to the
        // next.
        FileCalls calls = FileCalls::system();
        fault.inject(calls);
        FolderStorage storage(docs.path().string(), calls);

        // The padding brings the content to about 100,000 bytes, so half of it is a sizeable
        // partial file that must not show up under the real name.
        EXPECT_FALSE(storage.writeAtomic("TercoSettings.json", R"({"INDEX": 42, "PAD": ")" + std::string(100000, 'x') + "\"}"));
        EXPECT_EQ(docs.read("TercoSettings.json"), R"({"INDEX": 41})");
        EXPECT_EQ(namesIn(docs.path()), std::vector<std::string>{"TercoSettings.json"});
    }
}

TEST(StorageFaults, AFailedMoveAsideKeepsTheFileWhereItWas) {
    Docs docs;
    docs.write("TercoSettings.json", "{oops");
    FileCalls calls = FileCalls::system();
    calls.rename = [](const char*, const char*) { errno = EIO; return -1; };
    FolderStorage storage(docs.path().string(), calls);
    EXPECT_FALSE(storage.moveAside("TercoSettings.json", ".bad"));
    EXPECT_EQ(docs.read("TercoSettings.json"), "{oops");
}

TEST(StorageFaults, AReadThatFailsIsUnreadableNotMissing) {
    Docs docs;
    docs.write("TercoSettings.json", R"({"INDEX": 41})");
    // The first fault fails before there is a descriptor, the second after a real open has
    // succeeded; both must end in the same status.
    const struct {
        const char* name;
        std::function<void(FileCalls&)> inject;
    } faults[] = {
        {"no permission", [](FileCalls& c) { c.open = [](const char*, int) { errno = EACCES; return -1; }; }},
        {"an I/O error", [](FileCalls& c) { c.read = [](int, void*, std::size_t) -> ssize_t { errno = EIO; return -1; }; }},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.name);
        FileCalls calls = FileCalls::system();
        fault.inject(calls);
        FolderStorage storage(docs.path().string(), calls);
        const FileRead file = storage.readFile("TercoSettings.json");
        EXPECT_EQ(file.status, FileRead::Status::unreadable);
        EXPECT_FALSE(file.why.empty());
        // read() has only an empty optional for every failure, so a caller that must tell damage
        // from absence needs readFile().
        EXPECT_FALSE(storage.read("TercoSettings.json").has_value());
    }
}

}  // namespace
}  // namespace engine
