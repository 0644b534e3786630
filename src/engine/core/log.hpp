#pragma once
// The console log. Diagnostic lines go to stdout and, when a log file is set,
// to that file as well; the last lines stay in memory so tests can read what
// the app reported. Main thread only: backends that learn things on other
// threads hand them to the main loop first.
#include <cstddef>
#include <cstdio>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_set>

namespace engine {

class Log {
public:
    explicit Log(std::size_t capacity = 10000);
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    // Appends to the file from now on; false (and no file, fileError saying
    // why) when it cannot be opened or is neither a regular file nor a
    // terminal. An empty path closes the file.
    bool setFile(const std::string& path);
    const std::string& fileError() const { return fileError_; }
    // Tests turn stdout off to keep their output readable.
    void setEcho(bool toStdout) { echo_ = toStdout; }

    void line(std::string_view text);
    // Logs only the first time a key is seen: a missing asset asked for every
    // frame must not flood the log.
    void once(const std::string& key, std::string_view text);

    // How many lines stay in memory; 0 for a run no test reads (the file
    // and stdout still get them all).
    void keepLines(std::size_t capacity);
    // Oldest first, at most `capacity` lines.
    const std::deque<std::string>& lines() const { return lines_; }
    bool contains(std::string_view substring) const;

private:
    std::size_t capacity_;
    bool echo_ = true;
    std::FILE* file_ = nullptr;
    std::string fileError_;
    std::deque<std::string> lines_;
    std::unordered_set<std::string> onceKeys_;
};

}  // namespace engine
