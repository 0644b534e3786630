#pragma once
// Where a save of a path must land. A user who keeps the settings file
// elsewhere and links it into the documents folder expects saves to go to
// that file, not to replace the link with a copy.
#include <sys/types.h>

#include <optional>
#include <string>

namespace engine {

struct WriteTarget {
    std::string path;    // the file to replace (or create)
    mode_t mode = 0600;  // the permissions the new content gets
    // The owner the new content gets, where the process may give it: the
    // replaced file's, so a save made with sudo does not take the user's
    // file from them. -1: whoever writes.
    uid_t owner = static_cast<uid_t>(-1);
    gid_t group = static_cast<gid_t>(-1);
};

// The path with every symbolic link followed; nothing for a loop of links.
std::optional<std::string> followLinks(std::string path);

// A link to a regular file (or to a file not made yet) is written through,
// and an existing file keeps its permissions and owner. A link to anything else (a
// folder, a device) is itself replaced, so a save never lands in /dev.
std::optional<WriteTarget> writeTargetOf(const std::string& path);

std::string parentFolderOf(const std::string& path);
std::string fileNameOf(const std::string& path);

}  // namespace engine
