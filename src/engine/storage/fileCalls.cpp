/*
 * Fills each slot with a lambda that passes its arguments straight on, so results and errno reach
 * the caller unchanged.
 */
#include "engine/storage/fileCalls.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace engine {

FileCalls FileCalls::system() {
    FileCalls calls;
    // No mode is passed, so flags must not ask for file creation.
    calls.open = [](const char* path, int flags) { return ::open(path, flags); };
    calls.read = [](int fd, void* buffer, std::size_t size) { return ::read(fd, buffer, size); };
    calls.write = [](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); };
    calls.fsync = [](int fd) { return ::fsync(fd); };
    calls.rename = [](const char* from, const char* to) { return std::rename(from, to); };
    return calls;
}

}  // namespace engine
