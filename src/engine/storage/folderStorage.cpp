#include "engine/storage/folderStorage.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/storage/folderLock.hpp"
#include "engine/storage/linkTarget.hpp"

namespace engine {
namespace {

// mkstemp's pattern: the name, then six letters or digits.
constexpr std::size_t temporarySuffixLength = 6;

// ".NAME.": how every temporary file of NAME begins. Appended piece by
// piece: GCC 12 warns falsely (-Wrestrict) about "." + a string temporary.
std::string temporaryNameStart(const std::string& path) {
    std::string start = ".";
    start += fileNameOf(path);
    start += '.';
    return start;
}

std::string temporaryPrefixOf(const std::string& path) { return parentFolderOf(path) + "/" + temporaryNameStart(path); }

bool isTemporaryName(const std::string& fileName, const std::string& prefix) {
    if (fileName.size() != prefix.size() + temporarySuffixLength || fileName.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < fileName.size(); ++i) {
        const char c = fileName[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

// Only regular files with the exact temporary name of `path` go: the folder
// may be one the user named, holding files of their own.
int removeTemporariesOf(const std::string& path) {
    const std::string prefix = temporaryNameStart(path);
    std::error_code error;
    int removed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(parentFolderOf(path), error)) {
        if (!isTemporaryName(entry.path().filename().string(), prefix)) continue;
        std::error_code ignored;
        if (entry.symlink_status(ignored).type() != std::filesystem::file_type::regular) continue;
        if (std::filesystem::remove(entry.path(), ignored)) ++removed;
    }
    return removed;
}

bool writeAll(const FileCalls& calls, int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = calls.write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        // A write that takes nothing would loop for ever; it is a failure.
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The rename itself only becomes durable once the folder's entry is on disk.
void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string systemError(const std::string& what, const std::string& path, int error) {
    return what + " " + path + ": " + std::strerror(error);
}

// A documents folder that is a link to a folder not made yet (a dangling
// link) is made where the link points, as the user who made the link meant.
bool makeFolder(const std::string& folder, std::string& why) {
    const std::string real = followLinks(folder).value_or(folder);
    std::error_code error;
    std::filesystem::create_directories(real, error);
    if (!error) return true;
    why = "cannot make the folder " + real + ": " + error.message();
    return false;
}

// The owner a new file gets when there is none to keep: running as root in
// a folder that belongs to somebody else, the file is theirs, or they could
// no longer read their own settings once root has saved them.
void ownByFolderWhenRoot(WriteTarget& target) {
    if (::geteuid() != 0 || target.owner != static_cast<uid_t>(-1)) return;
    struct stat folder {};
    if (::stat(parentFolderOf(target.path).c_str(), &folder) != 0 || folder.st_uid == 0) return;
    target.owner = folder.st_uid;
    target.group = folder.st_gid;
}

bool giveOwner(int fd, const WriteTarget& target) {
    if (target.owner == static_cast<uid_t>(-1)) return true;
    if (target.owner == ::geteuid() && target.group == ::getegid()) return true;
    // Only root may give a file away; anyone else keeps it as it was made,
    // which is the state before this save too (the mode is kept either way).
    if (::fchown(fd, target.owner, target.group) != 0 && ::geteuid() == 0) return false;
    return true;
}

FileRead failed(FileRead::Status status, std::string why) {
    FileRead result;
    result.status = status;
    result.why = std::move(why);
    return result;
}

FileRead openFailed(int error) {
    if (error == ENOENT || error == ENOTDIR) return failed(FileRead::Status::missing, std::strerror(error));
    return failed(FileRead::Status::unreadable, std::strerror(error));
}

FileRead readOpened(const FileCalls& calls, int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return failed(FileRead::Status::unreadable, std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return failed(FileRead::Status::notAFile, "not a regular file");
    const auto tooLarge = [] {
        return failed(FileRead::Status::tooLarge, "larger than " + std::to_string(Storage::maxReadBytes) + " bytes");
    };
    if (static_cast<std::size_t>(info.st_size) > Storage::maxReadBytes) return tooLarge();
    FileRead result;
    result.status = FileRead::Status::found;
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const ssize_t n = calls.read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failed(FileRead::Status::unreadable, std::strerror(errno));
        if (n == 0) break;
        result.content.append(buffer.data(), static_cast<std::size_t>(n));
        // The file may have grown since fstat.
        if (result.content.size() > Storage::maxReadBytes) return tooLarge();
    }
    return result;
}

}  // namespace

FolderStorage::FolderStorage(std::string folder, FileCalls calls) : folder_(std::move(folder)), calls_(std::move(calls)) {
    while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
}

std::string FolderStorage::pathOf(const std::string& name) const {
    // No folder (the platform has none): nothing is read or written, rather
    // than falling back to the root or the working folder.
    if (!isPlainFileName(name) || folder_.empty()) return {};
    return folder_ + "/" + name;
}

FileRead FolderStorage::readFile(const std::string& name) const {
    const std::string path = pathOf(name);
    if (path.empty()) return failed(FileRead::Status::missing, "no such file");
    // Look before opening: opening a FIFO for reading waits for a writer,
    // for ever. The open itself does not block either, in case the name
    // changes in between; fstat then has the last word.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return openFailed(errno);
    if (!S_ISREG(info.st_mode)) return failed(FileRead::Status::notAFile, "not a regular file");
    const int fd = calls_.open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return openFailed(errno);
    FileRead result = readOpened(calls_, fd);
    ::close(fd);
    return result;
}

bool FolderStorage::writeAtomic(const std::string& name, std::string_view data) {
    lastFailure_.clear();
    const std::string path = pathOf(name);
    if (path.empty()) {
        lastFailure_ = folder_.empty() ? "no documents folder" : "not a plain file name: " + name;
        return false;
    }
    if (!makeFolder(folder_, lastFailure_)) return false;
    std::optional<WriteTarget> target = writeTargetOf(path);
    if (!target) {
        lastFailure_ = "cannot follow the links of " + path;
        return false;
    }
    ownByFolderWhenRoot(*target);
    noteRootWrite(*target);

    // The temporary file sits in the target's folder so the rename cannot
    // cross file systems; a leading dot keeps it out of casual listings.
    std::string tempPath = temporaryPrefixOf(target->path) + std::string(temporarySuffixLength, 'X');
    const int fd = ::mkstemp(tempPath.data());
    if (fd < 0) {
        lastFailure_ = systemError("cannot create a file in", parentFolderOf(target->path), errno);
        return false;
    }
    if (::fchmod(fd, target->mode) != 0 || !giveOwner(fd, *target))
        lastFailure_ = systemError("cannot set the permissions of", tempPath, errno);
    else if (!writeAll(calls_, fd, data))
        lastFailure_ = systemError("cannot write", tempPath, errno);
    else if (calls_.fsync(fd) != 0)
        lastFailure_ = systemError("cannot flush", tempPath, errno);
    if (::close(fd) != 0 && lastFailure_.empty()) lastFailure_ = systemError("cannot close", tempPath, errno);
    if (lastFailure_.empty() && calls_.rename(tempPath.c_str(), target->path.c_str()) != 0)
        lastFailure_ = systemError("cannot rename the new file onto", target->path, errno);
    if (!lastFailure_.empty()) {
        ::unlink(tempPath.c_str());
        return false;
    }
    syncFolder(parentFolderOf(target->path));
    return true;
}

void FolderStorage::noteRootWrite(const WriteTarget& target) {
    if (::geteuid() != 0 || target.owner == static_cast<uid_t>(-1) || target.owner == 0) return;
    writeNotice_ = "writing " + target.path + " as root; it stays owned by user " + std::to_string(target.owner);
}

bool FolderStorage::moveAside(const std::string& name, const std::string& suffix) {
    return moveAsideKeeping(name, suffix, 0).ok;
}

Storage::MovedAside FolderStorage::moveAsideKeeping(const std::string& name, const std::string& suffix,
                                                    int keepEarlier) {
    lastFailure_.clear();
    MovedAside result;
    if (pathOf(name).empty() || !isPlainFileName(name + suffix)) return result;
    // The file aside lies next to the file itself, wherever a link led.
    const std::optional<std::string> target = followLinks(pathOf(name));
    if (!target) {
        lastFailure_ = "cannot follow the links of " + pathOf(name);
        return result;
    }
    struct stat info {};
    if (::lstat(target->c_str(), &info) != 0) {
        lastFailure_ = systemError("cannot move aside", *target, errno);
        return result;
    }
    const std::string aside = *target + suffix;
    const auto numbered = [&aside](int n) { return n == 0 ? aside : aside + "." + std::to_string(n); };
    // Oldest first, so that each rename lands on a name already vacated;
    // a shift that fails leaves that file where it was, to be replaced.
    for (int n = keepEarlier - 1; n >= 0; --n) {
        if (::lstat(numbered(n).c_str(), &info) != 0) continue;
        if (calls_.rename(numbered(n).c_str(), numbered(n + 1).c_str()) == 0)
            result.moves.emplace_back(numbered(n), numbered(n + 1));
    }
    if (calls_.rename(target->c_str(), aside.c_str()) != 0) {
        lastFailure_ = systemError("cannot move aside", *target, errno);
        return result;
    }
    result.moves.emplace_back(*target, aside);
    result.ok = true;
    syncFolder(parentFolderOf(*target));
    return result;
}

int FolderStorage::removeLeftovers(const std::string& name) {
    const std::string path = pathOf(name);
    if (path.empty()) return 0;
    if (FolderLock::heldElsewhere(folder_)) return leftoversOwnedElsewhere;
    int removed = removeTemporariesOf(path);
    if (const std::optional<WriteTarget> target = writeTargetOf(path); target && target->path != path)
        removed += removeTemporariesOf(target->path);
    return removed;
}

}  // namespace engine
