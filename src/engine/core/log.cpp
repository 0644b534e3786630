#include "engine/core/log.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

// A capacity of 0 becomes 1, so the newest line can still be read back.
Log::Log(std::size_t capacity) : capacity_(capacity == 0 ? 1 : capacity) {}

Log::~Log() { setFile(""); }

bool Log::setFile(const std::string& path) {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    fileError_.clear();
    if (path.empty()) return true;
    // Opened without waiting: a FIFO with no reader would hold start-up for
    // ever. Then only a regular file or a terminal is taken, as --script and
    // the settings file take only what cannot block.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        fileError_ = std::strerror(errno);
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !(S_ISREG(info.st_mode) || ::isatty(fd))) {
        fileError_ = "not a regular file or a terminal";
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file_ = ::fdopen(fd, "a");
    if (!file_) {
        fileError_ = std::strerror(errno);
        ::close(fd);
    }
    return file_ != nullptr;
}

void Log::line(std::string_view text) {
    if (echo_) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    if (file_) {
        // Flushed per line so the file still tells the story after a crash.
        std::fwrite(text.data(), 1, text.size(), file_);
        std::fputc('\n', file_);
        std::fflush(file_);
    }
    lines_.emplace_back(text);
    while (lines_.size() > capacity_) lines_.pop_front();
}

void Log::once(const std::string& key, std::string_view text) {
    // Keys outlive the lines: one stays seen after its text has dropped out of memory.
    if (onceKeys_.insert(key).second) line(text);
}

void Log::keepLines(std::size_t capacity) {
    capacity_ = capacity;
    while (lines_.size() > capacity_) lines_.pop_front();
}

bool Log::contains(std::string_view substring) const {
    for (const std::string& l : lines_)
        if (l.find(substring) != std::string::npos) return true;
    return false;
}

}  // namespace engine
