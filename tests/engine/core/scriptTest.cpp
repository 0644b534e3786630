// Scripted input is how reviewers and integration tests drive the app; a
// misread line or an input delivered at the wrong app time makes every
// screenshot taken after it lie.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/runtime/runtime.hpp"
#include "engine/runtime/script.hpp"
#include "support/tempFolder.hpp"

namespace engine {
namespace {

// Checks scripted input at three levels: how one line is parsed, when a Script next needs
// attention, and what a whole script delivers through a runtime's main loop. Parsing is driven by
// a table of lines with the command or failure expected for each. For whole scripts, a fixture
// writes the text to a file, runs it to the end and records the touches and key presses with their
// app times, which the tests then compare with the script. Times are compared to within a frame or
// two, because input is delivered on frames.
struct LineCase {
    const char* line;
    bool ok;
    ScriptCommand::Type type;
    std::vector<double> numbers;  // a, b, c, d, ms as far as given
    const char* text;
};

class ScriptLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(ScriptLine, ReadsWhatTheLineSays) {
    const LineCase& c = GetParam();
    std::string error;
    auto command = parseScriptLine(c.line, error);
    ASSERT_EQ(command.has_value(), c.ok) << c.line << ": " << error;
    if (!c.ok) {
        // A script can hold many lines, so the message must quote the one it could not read.
        EXPECT_NE(error.find(c.line), std::string::npos) << "the error names the line";
        // There is no command to look at after a failed parse. The type given in the failing cases
        // is only a filler and is not compared.
        return;
    }
    EXPECT_EQ(command->type, c.type);
    const double got[] = {command->a, command->b, command->c, command->d, command->ms};
    // A wait keeps its single number in ms, the last slot, so it cannot be compared by position
    // like the others. For a drag the positions do fit: its fifth number, 250, lines up with
    // got[4], which is ms.
    if (c.type == ScriptCommand::Type::wait) {
        ASSERT_EQ(c.numbers.size(), 1u);
        EXPECT_DOUBLE_EQ(command->ms, c.numbers[0]);
    } else {
        // Only the numbers listed are compared. A case may list five at most, the size of got.
        for (std::size_t i = 0; i < c.numbers.size(); ++i) EXPECT_DOUBLE_EQ(got[i], c.numbers[i]) << i;
    }
    EXPECT_EQ(command->text, c.text);
}

// The edges lie close together: a wait of 0 is read but -5 is not, while a tap may have negative
// or fractional coordinates. Key names and paths keep their inner spaces, and trailing blanks and
// a carriage return are dropped, so a script with Windows line ends still reads.
INSTANTIATE_TEST_SUITE_P(
    Commands, ScriptLine,
    ::testing::Values(LineCase{"wait 1500", true, ScriptCommand::Type::wait, {1500}, ""},
                      LineCase{"wait 0", true, ScriptCommand::Type::wait, {0}, ""},
                      LineCase{"tap 540 870", true, ScriptCommand::Type::tap, {540, 870}, ""},
                      LineCase{"tap -20 2100.5", true, ScriptCommand::Type::tap, {-20, 2100.5}, ""},
                      LineCase{"drag 100 200 300 400 250", true, ScriptCommand::Type::drag, {100, 200, 300, 400, 250},
                               ""},
                      LineCase{"key back", true, ScriptCommand::Type::key, {}, "back"},
                      LineCase{"key Keypad Enter  \r", true, ScriptCommand::Type::key, {}, "Keypad Enter"},
                      LineCase{"shot out/first shot.png", true, ScriptCommand::Type::shot, {}, "out/first shot.png"},
                      LineCase{"quit", true, ScriptCommand::Type::quit, {}, ""},
                      LineCase{"wait", false, ScriptCommand::Type::wait, {}, ""},
                      LineCase{"wait -5", false, ScriptCommand::Type::wait, {}, ""},
                      LineCase{"wait soon", false, ScriptCommand::Type::wait, {}, ""},
                      LineCase{"tap 540", false, ScriptCommand::Type::wait, {}, ""},
                      LineCase{"drag 1 2 3 4", false, ScriptCommand::Type::wait, {}, ""},
                      LineCase{"drag 1 2 3 4 -1", false, ScriptCommand::Type::wait, {}, ""},
                      LineCase{"key", false, ScriptCommand::Type::wait, {}, ""},
                      LineCase{"shot", false, ScriptCommand::Type::wait, {}, ""},
                      LineCase{"jump 3", false, ScriptCommand::Type::wait, {}, ""}));

// Runs a script through the real main loop of a runtime without video or
// sound, recording the input it delivers and when.
class ScriptRun : public ::testing::Test {
protected:
    struct Seen {
        std::string what;
        double x = 0, y = 0, atMs = 0;
    };

    // Returns only when the run is over, so tests look at seen, exitCode and the runtime
    // afterwards. The default limit ends a script that never reaches its quit.
    void run(const std::string& script, double quitAfterMs = 20000) {
        const auto file = folder_ / "script.txt";
        // The unnamed stream is closed at the end of this statement, so the whole script is on
        // disk before the runtime opens it.
        std::ofstream(file) << script;
        RuntimeOptions options;
        options.backend = Backend::null;
        options.fast = true;
        options.logToStdout = false;
        options.docsDir = folder_.string();
        options.scriptFile = file.string();
        options.quitAfterMs = quitAfterMs;
        // Kept in a member so that its log and clock can still be read after the run.
        runtime_ = std::make_unique<Runtime>(options);
        Runtime& rt = *runtime_;
        rt.stage().addStageTouchListener([this, &rt](TouchEvent& e) {
            // Indexed by the phase's numeric value, so the names must stay in the order of the
            // enum.
            static const char* phases[] = {"began", "moved", "ended", "cancelled"};
            seen.push_back({phases[static_cast<int>(e.phase)], e.x, e.y, rt.now()});
            return true;
        });
        rt.stage().addKeyListener([this, &rt](const KeyEvent& e) {
            // Only the press is recorded, so one key command gives one entry even if a release
            // follows.
            if (e.phase == KeyPhase::down) seen.push_back({"key " + e.keyName, 0, 0, rt.now()});
            return true;
        });
        exitCode = rt.run();
    }

    std::vector<Seen> only(const std::string& what) const {
        std::vector<Seen> out;
        for (const Seen& s : seen)
            if (s.what == what) out.push_back(s);
        return out;
    }

    ::testsupport::TempFolder scratch_;
    // Initialised from scratch_, which therefore has to be declared above it.
    const std::filesystem::path folder_ = scratch_.path();
    std::unique_ptr<Runtime> runtime_;
    std::vector<Seen> seen;
    // Not a result the tests expect, so a 0 can only have come from the run.
    int exitCode = -1;
};

constexpr double frameMs = 1000.0 / 60.0;

// An idle window sleeps until the script has something to do.
TEST(Script, TellsWhenItNextHasSomethingToDo) {
    std::string error;
    std::vector<ScriptCommand> commands;
    for (const char* line : {"wait 500", "tap 10 20", "quit"}) commands.push_back(*parseScriptLine(line, error));
    Script script(commands);
    // The first command can be taken at once, so the answer is the very time passed in.
    EXPECT_EQ(script.nextDueMs(100), 100) << "a command is ready";
    RuntimeOptions options;
    options.backend = Backend::null;
    options.logToStdout = false;
    // This runtime is given no script. The test ticks its own by hand, and so decides how much
    // time passes between commands.
    Runtime runtime(options);
    script.tick(runtime);  // takes the wait
    EXPECT_EQ(script.nextDueMs(runtime.now()), runtime.now() + 500);
    // Goes past the 500 ms wait, so the next tick can take the tap.
    runtime.advance(600);
    script.tick(runtime);  // the tap's touch begins
    EXPECT_EQ(script.nextDueMs(runtime.now()), runtime.now()) << "its end is due on the next frame";
    // Two more ticks, with no time passing, are enough to end the touch and reach the quit.
    script.tick(runtime);
    script.tick(runtime);
    EXPECT_TRUE(script.quitRequested());
    // Infinity means that nothing will ever be due again, so the script gives an idle window no
    // reason to wake.
    EXPECT_EQ(script.nextDueMs(runtime.now()), std::numeric_limits<double>::infinity());
}

TEST_F(ScriptRun, WaitsCountAppTimeAndATapIsOneTouchAtThePoint) {
    // The comment and the blank line deliver nothing and are not errors. The three entries
    // expected are the two ends of the tap and the key press; quit leaves none.
    run("# a comment\n\nwait 500\ntap 540 870\nwait 100\nkey back\nquit\n");
    EXPECT_EQ(exitCode, 0);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].what, "began");
    EXPECT_EQ(seen[1].what, "ended");
    for (int i : {0, 1}) {
        EXPECT_DOUBLE_EQ(seen[i].x, 540);
        EXPECT_DOUBLE_EQ(seen[i].y, 870);
    }
    EXPECT_NEAR(seen[0].atMs, 500, frameMs + 1e-6);
    EXPECT_GT(seen[1].atMs, seen[0].atMs);
    EXPECT_EQ(seen[2].what, "key back");
    // Both times fall on frames, so each may be off by one, and the gap between them by two.
    EXPECT_NEAR(seen[2].atMs - seen[1].atMs, 100, 2 * frameMs);
    // quit ends the run at once, long before --quit-after.
    EXPECT_LT(runtime_->now(), 1000);
}

TEST_F(ScriptRun, ADragMovesInAStraightLineOverItsTimeAndEndsAtItsEnd) {
    run("drag 100 200 400 800 300\nwait 50\nquit\n");
    const auto began = only("began"), moved = only("moved"), ended = only("ended");
    ASSERT_EQ(began.size(), 1u);
    ASSERT_EQ(ended.size(), 1u);
    // At 60 frames a second, 300 ms holds about 18 frames, so 10 leaves room to spare and still
    // rules out a drag that jumps.
    ASSERT_GE(moved.size(), 10u) << "a 300 ms drag moves on every frame";
    EXPECT_DOUBLE_EQ(began[0].x, 100);
    EXPECT_DOUBLE_EQ(began[0].y, 200);
    EXPECT_DOUBLE_EQ(ended[0].x, 400);
    EXPECT_DOUBLE_EQ(ended[0].y, 800);
    EXPECT_NEAR(ended[0].atMs - began[0].atMs, 300, 2 * frameMs);
    double lastY = 200;
    for (const Seen& m : moved) {
        // The drag goes 300 across and 600 down, so y must gain twice what x does. Halfway, at
        // (250, 500), both sides are 300.
        EXPECT_NEAR((m.x - 100) * 2, m.y - 200, 1e-6) << "off the line at " << m.atMs;
        EXPECT_GE(m.y, lastY);
        lastY = m.y;
    }
}

TEST_F(ScriptRun, BadLinesAreReportedAndSkippedAndTheRestStillRuns) {
    run("wait soon\ntap 10\nkey back\nquit\n");
    EXPECT_EQ(exitCode, 0);
    ASSERT_EQ(seen.size(), 1u);
    // The only entry is the key press, so the tap without a y was dropped whole and not delivered
    // with a made-up coordinate.
    EXPECT_EQ(seen[0].what, "key back");
    EXPECT_TRUE(runtime_->log().contains("script: cannot read \"wait soon\""));
    EXPECT_TRUE(runtime_->log().contains("script: cannot read \"tap 10\""));
}

TEST_F(ScriptRun, WithoutQuitTheRunEndsAtQuitAfter) {
    run("wait 100\nkey a\n", 700);
    EXPECT_EQ(exitCode, 0);
    // Running out of commands does not end the run. It goes on to its time limit, and stops within
    // a frame of it.
    EXPECT_NEAR(runtime_->now(), 700, frameMs + 1e-6);
    EXPECT_EQ(only("key a").size(), 1u);
}

TEST_F(ScriptRun, AMissingScriptStopsTheRunWithAnError) {
    // Built here and not through the fixture's run, which would first write the script it names.
    RuntimeOptions options;
    options.backend = Backend::null;
    options.fast = true;
    options.logToStdout = false;
    options.docsDir = folder_.string();
    options.scriptFile = (folder_ / "absent.txt").string();
    Runtime rt(options);
    // The constructor does not report the missing file as a failure; the run does, with a non-zero
    // exit code, so a mistyped path cannot pass for a script that ran.
    EXPECT_NE(rt.run(), 0);
    EXPECT_TRUE(rt.log().contains("script: cannot open"));
}

}  // namespace
}  // namespace engine
