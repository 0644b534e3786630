#pragma once
// The system calls through which FolderStorage reads and replaces files.
// A test swaps one for a failing version (a short write, a flush or rename
// that fails, a read error) to show that no such failure costs the user the
// file they already have. Each follows its POSIX namesake: -1 and errno.
#include <sys/types.h>

#include <cstddef>
#include <functional>

namespace engine {

struct FileCalls {
    std::function<int(const char* path, int flags)> open;
    std::function<ssize_t(int fd, void* buffer, std::size_t size)> read;
    std::function<ssize_t(int fd, const void* data, std::size_t size)> write;
    std::function<int(int fd)> fsync;
    std::function<int(const char* from, const char* to)> rename;

    // The real calls.
    static FileCalls system();
};

}  // namespace engine
