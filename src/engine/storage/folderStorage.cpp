#include "engine/storage/folderStorage.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace engine {
namespace {

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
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

std::optional<std::string> readCapped(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    if (static_cast<std::size_t>(info.st_size) > Storage::maxReadBytes) return std::nullopt;
    std::string content;
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (n == 0) break;
        content.append(buffer.data(), static_cast<std::size_t>(n));
        // The file may have grown since fstat.
        if (content.size() > Storage::maxReadBytes) return std::nullopt;
    }
    return content;
}

}  // namespace

FolderStorage::FolderStorage(std::string folder) : folder_(std::move(folder)) {
    while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
}

std::string FolderStorage::pathOf(const std::string& name) const {
    // No folder (the platform has none): nothing is read or written, rather
    // than falling back to the root or the working folder.
    if (!isPlainFileName(name) || folder_.empty()) return {};
    return folder_ + "/" + name;
}

std::optional<std::string> FolderStorage::read(const std::string& name) const {
    const std::string path = pathOf(name);
    if (path.empty()) return std::nullopt;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> content = readCapped(fd);
    ::close(fd);
    return content;
}

bool FolderStorage::writeAtomic(const std::string& name, std::string_view data) {
    if (!isPlainFileName(name) || folder_.empty()) return false;
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);

    // The temporary file sits in the same folder so the rename cannot cross
    // file systems; a leading dot keeps it out of casual listings.
    std::string tempPath = folder_ + "/." + name + ".XXXXXX";
    int fd = ::mkstemp(tempPath.data());
    if (fd < 0) return false;

    bool written = writeAll(fd, data) && ::fsync(fd) == 0;
    written = (::close(fd) == 0) && written;
    if (!written || std::rename(tempPath.c_str(), pathOf(name).c_str()) != 0) {
        ::unlink(tempPath.c_str());
        return false;
    }
    syncFolder(folder_);
    return true;
}

}  // namespace engine
