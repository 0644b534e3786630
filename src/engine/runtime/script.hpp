#pragma once
// Scripted input, one command a line, run on app time:
//   wait MS | tap X Y | drag X1 Y1 X2 Y2 MS | key NAME | shot FILE.png | quit
// Coordinates are content units. Blank lines and lines starting with '#'
// are skipped; a malformed line is reported and skipped.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Runtime;

struct ScriptCommand {
    enum class Type { wait, tap, drag, key, shot, quit } type = Type::wait;
    double a = 0, b = 0, c = 0, d = 0, ms = 0;
    std::string text;
};

// Nothing when the line is not a command; `error` says why.
std::optional<ScriptCommand> parseScriptLine(const std::string& line, std::string& error);

// A script is a small text file. Anything else (a folder, a device such as
// /dev/zero, a file over these sizes) is refused whole, before it is read
// into memory.
constexpr std::size_t maxScriptBytes = 1024 * 1024;
constexpr std::size_t maxScriptLineBytes = 4096;

// The lines of a script file; nothing when it cannot be one, `error` saying why.
std::optional<std::vector<std::string>> readScriptLines(const std::string& path, std::string& error);
// The same for a script's text already in memory.
std::optional<std::vector<std::string>> splitScriptText(std::string_view text, std::string& error);

class Script {
public:
    explicit Script(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {}
    static std::optional<Script> load(const std::string& path, Runtime& runtime);

    // Runs what is due at the runtime's current time; call once per frame
    // before the frame's input is handled.
    void tick(Runtime& runtime);
    bool finished() const { return next_ >= commands_.size() && !dragging_ && !tapPending_; }
    // App time at which tick() has something to do: `now` while a tap or a
    // drag is under way or a command is ready, the end of a wait, infinity
    // once finished.
    double nextDueMs(double now) const;
    bool quitRequested() const { return quit_; }

private:
    std::vector<ScriptCommand> commands_;
    std::size_t next_ = 0;
    double waitUntil_ = -1;
    bool tapPending_ = false;
    double tapX_ = 0, tapY_ = 0;
    bool dragging_ = false;
    ScriptCommand drag_;
    double dragStart_ = 0;
    bool quit_ = false;
};

}  // namespace engine
