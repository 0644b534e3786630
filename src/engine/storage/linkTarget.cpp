/*
 * Finds the path a save has to replace when the path given may be a symbolic link: writeTargetOf
 * resolves the links with followLinks, then lets what stands at the end decide between that end
 * and the path as given.
 */
#include "engine/storage/linkTarget.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <array>

namespace engine {
namespace {
// The kernel's own limit for one path lookup.
constexpr int maxLinkHops = 40;
}  // namespace

std::string parentFolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string fileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::optional<std::string> followLinks(std::string path) {
    for (int hop = 0; hop < maxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        std::array<char, 4096> link{};
        const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
        // readlink does not report a cut-off result, so a link that fills the buffer counts as a
        // failure; 4095 bytes is the longest accepted.
        if (length <= 0 || static_cast<std::size_t>(length) >= link.size()) return std::nullopt;
        const std::string next(link.data(), static_cast<std::size_t>(length));
        // A relative link counts from the folder that holds it: "../b" read at "/x/a" gives
        // "/x/../b".
        path = next.front() == '/' ? next : parentFolderOf(path) + "/" + next;
    }
    return std::nullopt;
}

std::optional<WriteTarget> writeTargetOf(const std::string& path) {
    const std::optional<std::string> target = followLinks(path);
    if (!target) return std::nullopt;
    struct stat info {};
    // With nothing to take permissions from, the defaults of WriteTarget apply.
    if (::stat(target->c_str(), &info) != 0) return WriteTarget{*target};
    if (S_ISREG(info.st_mode))
        return WriteTarget{*target, static_cast<mode_t>(info.st_mode & 0777), info.st_uid, info.st_gid};
    return WriteTarget{path};
}

}  // namespace engine
