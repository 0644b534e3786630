/*
 * Sends a line to stdout, to an open file and to a bounded list in memory, and remembers the keys
 * of lines that may be logged only once.
 */
#include "engine/core/log.hpp"

namespace engine {

// A capacity of 0 becomes 1, so the newest line can still be read back.
Log::Log(std::size_t capacity) : capacity_(capacity == 0 ? 1 : capacity) {}

Log::~Log() { setFile(""); }

bool Log::setFile(const std::string& path) {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (path.empty()) return true;
    file_ = std::fopen(path.c_str(), "a");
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

bool Log::contains(std::string_view substring) const {
    for (const std::string& l : lines_)
        if (l.find(substring) != std::string::npos) return true;
    return false;
}

}  // namespace engine
