/*
 * Turns a script's text into commands and plays them as touches, key presses and screenshots on
 * app time. Loading goes from file to lines to commands: the size limits are checked first, then
 * each line is parsed on its own. Playback is a small state machine driven by tick(): a pending
 * tap or a running drag is served first, then a wait, and only then are further commands taken
 * from the list. nextDueMs() reads the same state without changing it, so a caller can tell when
 * the next tick() matters.
 */
#include "engine/runtime/script.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/runtime/runtime.hpp"

namespace engine {

// The first word picks the command and the rest of the line is read to suit it. An unknown word, a
// missing number or a negative time leaves ok false, and only then is error written.
std::optional<ScriptCommand> parseScriptLine(const std::string& line, std::string& error) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    ScriptCommand command;
    // Reads one number into each target in order and stops at the first that fails, so "tap 10" is
    // refused for want of its Y.
    auto numbers = [&](std::initializer_list<double*> targets) {
        for (double* target : targets)
            if (!(in >> *target)) return false;
        return true;
    };
    bool ok = false;
    if (word == "wait") {
        command.type = ScriptCommand::Type::wait;
        ok = numbers({&command.ms}) && command.ms >= 0;
    } else if (word == "tap") {
        command.type = ScriptCommand::Type::tap;
        ok = numbers({&command.a, &command.b});
    } else if (word == "drag") {
        command.type = ScriptCommand::Type::drag;
        ok = numbers({&command.a, &command.b, &command.c, &command.d, &command.ms}) && command.ms >= 0;
    } else if (word == "key") {
        command.type = ScriptCommand::Type::key;
        // The rest of the line: some key names have a space ("Keypad Enter").
        std::getline(in >> std::ws, command.text);
        // If nothing but blanks is found, npos + 1 wraps to 0 and the whole text is erased, which
        // the check for empty text then refuses.
        command.text.erase(command.text.find_last_not_of(" \t\r") + 1);
        ok = !command.text.empty();
    } else if (word == "shot") {
        command.type = ScriptCommand::Type::shot;
        std::getline(in >> std::ws, command.text);
        ok = !command.text.empty();
    } else if (word == "quit") {
        command.type = ScriptCommand::Type::quit;
        ok = true;
    }
    if (!ok) error = "script: cannot read \"" + line + "\"";
    return ok ? std::optional<ScriptCommand>(command) : std::nullopt;
}

std::optional<std::vector<std::string>> readScriptLines(const std::string& path, std::string& error) {
    std::error_code failure;
    // The type is looked up before opening, since merely opening or reading something like a pipe
    // or a device could block or never end.
    const auto type = std::filesystem::status(path, failure).type();
    if (type == std::filesystem::file_type::not_found || failure) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    if (type != std::filesystem::file_type::regular) {
        error = path + " is not a file";
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    // One byte more than the limit is asked for: if it arrives, the file is too large, and
    // splitScriptText() refuses it without the rest being read.
    std::string text(maxScriptBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A shorter file fills only part of the buffer; the unused zero bytes must go or they would
    // become part of the last line.
    text.resize(static_cast<std::size_t>(file.gcount()));
    std::optional<std::vector<std::string>> lines = splitScriptText(text, error);
    if (!lines) error = path + ": " + error;
    return lines;
}

std::optional<std::vector<std::string>> splitScriptText(std::string_view text, std::string& error) {
    if (text.size() > maxScriptBytes) {
        error = "larger than " + std::to_string(maxScriptBytes) + " bytes";
        return std::nullopt;
    }
    std::vector<std::string> lines;
    while (!text.empty()) {
        // Without a further newline find() gives npos, and min() makes the rest of the text the
        // last line.
        const std::size_t end = std::min(text.find('\n'), text.size());
        if (end > maxScriptLineBytes) {
            error = "line " + std::to_string(lines.size() + 1) + " is longer than " +
                    std::to_string(maxScriptLineBytes) + " bytes";
            return std::nullopt;
        }
        lines.emplace_back(text.substr(0, end));
        // Steps over the newline too, but not past the end. "a\nb" and "a\nb\n" both give two
        // lines, and an empty text gives an empty list, not a failure.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

std::optional<Script> Script::load(const std::string& path, Runtime& runtime) {
    std::string error;
    const std::optional<std::vector<std::string>> lines = readScriptLines(path, error);
    if (!lines) {
        runtime.log().line("script: " + error);
        return std::nullopt;
    }
    std::vector<ScriptCommand> commands;
    for (const std::string& line : *lines) {
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::string error;
        // A line that cannot be parsed costs only itself: it is logged and the commands around it
        // still run.
        if (auto command = parseScriptLine(line.substr(first), error))
            commands.push_back(*command);
        else
            runtime.log().line(error);
    }
    return Script(std::move(commands));
}

double Script::nextDueMs(double now) const {
    if (quit_ || finished()) return std::numeric_limits<double>::infinity();
    if (tapPending_ || dragging_) return now;
    // A wait already past gives now, not a moment gone by; a negative waitUntil_ means no wait is
    // set.
    return waitUntil_ >= 0 ? std::max(now, waitUntil_) : now;
}

void Script::tick(Runtime& runtime) {
    const double now = runtime.now();
    if (tapPending_) {
        runtime.touch(TouchPhase::ended, tapX_, tapY_);
        tapPending_ = false;
        return;  // one input event per frame keeps taps distinct
    }
    if (dragging_) {
        // The share of the drag's time that has passed, at most 1. A drag from x 100 to 300 over
        // 200 ms, begun at 1000, is at p 0.25 and x 150 when now is 1050. A drag of 0 ms goes
        // straight to 1, which also avoids dividing by zero.
        const double p = drag_.ms <= 0 ? 1.0 : std::min(1.0, (now - dragStart_) / drag_.ms);
        const double x = drag_.a + (drag_.c - drag_.a) * p, y = drag_.b + (drag_.d - drag_.b) * p;
        if (p < 1) {
            runtime.touch(TouchPhase::moved, x, y);
            return;
        }
        // A frame rarely falls exactly on the end time, so the last move goes to the end point
        // itself before the release there.
        runtime.touch(TouchPhase::moved, x, y);
        runtime.touch(TouchPhase::ended, x, y);
        dragging_ = false;
        return;
    }
    if (waitUntil_ >= 0) {
        if (now < waitUntil_) return;
        waitUntil_ = -1;
    }
    // Key and shot commands go on to the next command within the same tick; wait, tap, drag and
    // quit end it.
    while (next_ < commands_.size()) {
        const ScriptCommand& command = commands_[next_++];
        switch (command.type) {
            case ScriptCommand::Type::wait:
                // Counted from this tick, not from when the previous wait was due. A wait of 500
                // read at 1000 lasts to 1500; if the next tick comes at 1504, a wait that follows
                // counts from 1504.
                waitUntil_ = now + command.ms;
                return;
            case ScriptCommand::Type::tap:
                runtime.touch(TouchPhase::began, command.a, command.b);
                tapPending_ = true;
                tapX_ = command.a;
                tapY_ = command.b;
                return;
            case ScriptCommand::Type::drag:
                runtime.touch(TouchPhase::began, command.a, command.b);
                dragging_ = true;
                // The command is copied because later ticks need its points and duration after
                // next_ has moved on.
                drag_ = command;
                dragStart_ = now;
                return;
            case ScriptCommand::Type::key:
                runtime.key(command.text);
                break;
            case ScriptCommand::Type::shot:
                if (!runtime.screenshot(command.text)) runtime.log().line("shot: cannot write " + command.text);
                else runtime.log().line("shot " + command.text);
                break;
            case ScriptCommand::Type::quit:
                quit_ = true;
                return;
        }
    }
}

}  // namespace engine
