#include "engine/storage/folderLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <utility>

#include "engine/storage/linkTarget.hpp"

namespace engine {
namespace {

using FolderId = std::pair<dev_t, ino_t>;

// flock(2) belongs to an open file, not to the process: a second open of the
// same folder in this process would find it busy. What this process holds is
// therefore noted here, so a probe can tell "we" from "another instance".
struct HeldHere {
    std::mutex mutex;
    std::multiset<FolderId> folders;
};

HeldHere& heldHere() {
    static HeldHere held;
    return held;
}

bool idOf(int fd, FolderId& id) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return false;
    id = {info.st_dev, info.st_ino};
    return true;
}

int openFolder(const std::string& folder) { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

}  // namespace

FolderLock::~FolderLock() { release(); }

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FolderLock::Result FolderLock::acquire(const std::string& folder, std::string& why) {
    release();
    if (folder.empty()) {
        why = "no documents folder";
        return Result::unavailable;
    }
    // A folder that is a dangling link is made where the link points.
    const std::string real = followLinks(folder).value_or(folder);
    std::error_code error;
    std::filesystem::create_directories(real, error);
    const int fd = openFolder(real);
    if (fd < 0) {
        why = "cannot open " + folder + ": " + std::strerror(errno);
        return Result::unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int lockError = errno;
        ::close(fd);
        why = folder + (lockError == EWOULDBLOCK ? std::string(" is in use by another instance of the app")
                                                 : ": cannot lock: " + std::string(std::strerror(lockError)));
        return lockError == EWOULDBLOCK ? Result::busy : Result::unavailable;
    }
    FolderId id;
    if (!idOf(fd, id)) {
        why = "cannot read " + folder + ": " + std::strerror(errno);
        ::close(fd);
        return Result::unavailable;
    }
    {
        std::lock_guard<std::mutex> guard(heldHere().mutex);
        heldHere().folders.insert(id);
    }
    fd_ = fd;
    return Result::held;
}

void FolderLock::release() {
    if (fd_ < 0) return;
    FolderId id;
    if (idOf(fd_, id)) {
        std::lock_guard<std::mutex> guard(heldHere().mutex);
        auto& folders = heldHere().folders;
        if (auto it = folders.find(id); it != folders.end()) folders.erase(it);
    }
    ::close(fd_);  // closing the only descriptor of this open file drops the lock
    fd_ = -1;
}

bool FolderLock::heldElsewhere(const std::string& folder) {
    const int fd = openFolder(followLinks(folder).value_or(folder));
    if (fd < 0) return false;
    bool elsewhere = false;
    FolderId id;
    if (idOf(fd, id)) {
        std::lock_guard<std::mutex> guard(heldHere().mutex);
        const bool ours = heldHere().folders.count(id) > 0;
        // A shared probe conflicts only with an exclusive holder; it is
        // dropped again at once by the close below.
        if (!ours && ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK) elsewhere = true;
    }
    ::close(fd);
    return elsewhere;
}

}  // namespace engine
