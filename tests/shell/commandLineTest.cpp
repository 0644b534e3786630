// The command line is how tests, reviewers and users set the device up; a
// flag that is read wrong runs the app in a setting nobody asked for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commandLine.hpp"
#include "engine/runtime/script.hpp"
#include "support/testApp.hpp"

namespace terco {
namespace {

using Args = std::vector<std::string>;

// A folder that stays for the whole test program: the refusal table is
// built before any test runs.
const testing::TempFolder& scriptFolder() {
    // Built on the first call, so it is there whenever a table asks for a file, and kept until the
    // program ends, because the paths handed out are used long after the call.
    static const testing::TempFolder folder;
    return folder;
}

// Writes the file and hands back its path, so a case can make its script in the middle of an
// argument list. The cases use different names, as a second write to one name would change what an
// earlier case reads.
std::string scriptFile(const std::string& name, const std::string& content) {
    scriptFolder().write(name, content);
    return scriptFolder().file(name);
}

// Holds the defaults. A negative quit time means that the app does not quit by itself, and an
// empty text means that the flag was not given.
TEST(CommandLine, NoFlagsRunAWindowOnTheHomeScreenOfAPhoneSizedScreen) {
    const CommandLine line = parseCommandLine({});
    EXPECT_TRUE(line.error.empty());
    EXPECT_FALSE(line.help);
    EXPECT_EQ(line.firstScene, "mainScene");
    EXPECT_EQ(line.runtime.backend, engine::Backend::window);
    EXPECT_FALSE(line.runtime.fast);
    EXPECT_FALSE(line.runtime.drawOnlyForShots);
    EXPECT_DOUBLE_EQ(line.runtime.screenWidth, 1080);
    EXPECT_DOUBLE_EQ(line.runtime.screenHeight, 1920);
    EXPECT_LT(line.runtime.quitAfterMs, 0) << "no quit unless asked";
    EXPECT_TRUE(line.runtime.platform.empty() && line.runtime.locale.empty() && line.runtime.now.empty())
        << "the device is asked unless a flag says otherwise";
}

TEST(CommandLine, EveryFlagReachesItsOption) {
    // The values differ from the defaults wherever a default could hide a flag that was dropped,
    // as with the height of 2400. The script has to be a real file, since a path that cannot be
    // opened is refused while the line is read.
    const CommandLine line = parseCommandLine(
        {"--headless", "--fast", "--screen", "1080x2400", "--insets", "100,0,60,0", "--platform", "android",
         "--locale", "es_MX", "--now", "2026-12-24 16:00", "--docs", "/tmp/d", "--liturgy-url",
         "http://127.0.0.1:8080", "--script", scriptFile("s.txt", "wait 10\nquit\n"), "--quit-after", "3000", "--log",
         "run.log", "--scale", "0.25", "--scene", "mainTerco", "--assets", "/tmp/a", "--store", "scripted",
         "--renderer", "software"});
    ASSERT_TRUE(line.error.empty()) << line.error;
    const engine::RuntimeOptions& o = line.runtime;
    EXPECT_EQ(o.backend, engine::Backend::headless);
    EXPECT_TRUE(o.fast);
    // These two have no flag of their own in this line: --fast turns both on.
    EXPECT_TRUE(o.drawOnlyForShots) << "a --fast run draws only for its screenshots";
    EXPECT_TRUE(o.holdClockForReplies) << "and its clock waits for the replies";
    EXPECT_DOUBLE_EQ(o.screenWidth, 1080);
    EXPECT_DOUBLE_EQ(o.screenHeight, 2400);
    EXPECT_EQ(o.insets, (engine::Insets{100, 0, 60, 0}));
    EXPECT_EQ(o.platform, "android");
    EXPECT_EQ(o.locale, "es_MX");
    EXPECT_EQ(o.now, "2026-12-24 16:00");
    EXPECT_EQ(o.docsDir, "/tmp/d");
    EXPECT_EQ(line.app.liturgyUrl, "http://127.0.0.1:8080");
    EXPECT_EQ(o.scriptFile, scriptFolder().file("s.txt"));
    EXPECT_DOUBLE_EQ(o.quitAfterMs, 3000);
    EXPECT_EQ(o.logFile, "run.log");
    // The scale is kept as pixels for each unit of the screen, so 0.25 makes the 1080 by 2400
    // screen 270 by 600 pixels.
    EXPECT_DOUBLE_EQ(o.pixelsPerUnit, 0.25);
    EXPECT_EQ(line.firstScene, "mainTerco");
    EXPECT_EQ(o.assetsRoot, "/tmp/a");
    EXPECT_EQ(o.store, engine::StoreChoice::scripted);
    EXPECT_EQ(o.renderer, "software");
}

// Only the words on and off are taken; the refusal table below holds the case of another word.
TEST(CommandLine, TheLiturgyCacheIsOnUnlessTurnedOff) {
    EXPECT_TRUE(parseCommandLine({}).app.liturgyCache);
    EXPECT_TRUE(parseCommandLine({"--liturgy-cache", "on"}).app.liturgyCache);
    EXPECT_FALSE(parseCommandLine({"--liturgy-cache", "off"}).app.liturgyCache);
}

TEST(CommandLine, TheStoreIsChosenByPlatformUnlessNamed) {
    EXPECT_EQ(parseCommandLine({}).runtime.store, engine::StoreChoice::automatic);
    EXPECT_EQ(parseCommandLine({"--store", "simulator"}).runtime.store, engine::StoreChoice::simulator);
    EXPECT_EQ(parseCommandLine({"--store", "none"}).runtime.store, engine::StoreChoice::none);
}

// The two lists are kept by hand, so a new flag or script command is looked for in the help only
// once it is added here. The commands are sought with their arguments, which ties the help to
// their order.
TEST(CommandLine, HelpIsAskedForAndListsEveryFlag) {
    EXPECT_TRUE(parseCommandLine({"--help"}).help);
    EXPECT_TRUE(parseCommandLine({"--headless", "-h"}).help);
    const std::string help = commandLineHelp();
    for (const char* flag : {"--headless", "--screen", "--insets", "--platform", "--locale", "--now", "--docs",
                             "--liturgy-url", "--liturgy-cache", "--script", "--fast", "--quit-after", "--log", "--store", "--renderer",
                             "--help"})
        EXPECT_NE(help.find(flag), std::string::npos) << flag;
    for (const char* command : {"wait MS", "tap X Y", "drag X1 Y1 X2 Y2 MS", "key NAME", "shot FILE.png", "quit"})
        EXPECT_NE(help.find(command), std::string::npos) << command;
}

// One command line that must be refused. Only a part of the message is compared, so its wording
// may change as long as it still names the flag or the reason.
struct BadLine {
    Args args;
    const char* why;  // a part of the error text
};

class CommandLineRefuses : public ::testing::TestWithParam<BadLine> {};

// A line that is accepted leaves the error empty, and the search then finds nothing and fails, so
// a case proves both that the line was refused and that it was refused for the right flag.
TEST_P(CommandLineRefuses, WhatCannotBeUsed) {
    const CommandLine line = parseCommandLine(GetParam().args);
    EXPECT_NE(line.error.find(GetParam().why), std::string::npos) << "error: \"" << line.error << '"';
}

// Several values are nearly right: 1080x1920px has text left over, Android differs only in its
// capital, and 2026-02-30 has the right form but is no day. Others are wrong only together: a
// scale of 40 on 1080 by 1920 would ask for 43200 by 76800 pixels, and --fast is refused without
// --headless.
INSTANTIATE_TEST_SUITE_P(
    BadInput, CommandLineRefuses,
    ::testing::Values(BadLine{{"--bogus"}, "unknown flag --bogus"}, BadLine{{"--screen"}, "--screen needs a value"},
                      BadLine{{"--screen", "1080"}, "--screen 1080"}, BadLine{{"--screen", "1080x"}, "--screen"},
                      BadLine{{"--screen", "1080x1920px"}, "--screen"}, BadLine{{"--screen", "0x1920"}, "--screen"},
                      BadLine{{"--screen", "-1080x1920"}, "--screen"},
                      BadLine{{"--screen", "100000x200000"}, "--screen"},
                      BadLine{{"--insets", "1,2,3"}, "--insets"}, BadLine{{"--insets", "-1,0,0,0"}, "--insets"},
                      BadLine{{"--platform", "windows"}, "--platform windows"},
                      BadLine{{"--platform", "Android"}, "--platform"}, BadLine{{"--platform", ""}, "--platform"},
                      BadLine{{"--now", "tomorrow"}, "--now tomorrow"},
                      BadLine{{"--now", "2026-02-30 10:00"}, "--now"},
                      BadLine{{"--quit-after", "-1"}, "--quit-after"},
                      BadLine{{"--quit-after", "soon"}, "--quit-after"},
                      BadLine{{"--quit-after", "inf"}, "--quit-after"}, BadLine{{"--scale", "0"}, "--scale"},
                      BadLine{{"--scale", "nan"}, "--scale"},
                      BadLine{{"--headless", "--scale", "40", "--screen", "1080x1920"}, "--scale"},
                      BadLine{{"--fast"}, "--fast needs --headless"}, BadLine{{"--docs", ""}, "--docs"},
                      BadLine{{"--log"}, "--log needs a value"},
                      BadLine{{"--store", "apple"}, "--store apple"}, BadLine{{"--store"}, "--store needs a value"},
                      BadLine{{"--renderer", "nonsense"}, "--renderer nonsense"},
                      BadLine{{"--liturgy-cache", "no"}, "--liturgy-cache no"}));

// The mark is set by --screen and by --scale, each of which settles the window's size. Another
// flag, here --platform, must leave it off, so it does not simply mean that some flag was given.
TEST(CommandLine, AWindowSizedByAFlagOpensAsAskedNotAsTheLastRunLeftIt) {
    const struct {
        std::vector<std::string> args;
        bool sized;
    } cases[] = {
        {{}, false},
        {{"--platform", "linux"}, false},
        {{"--screen", "1080x2340"}, true},
        {{"--scale", "0.4"}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(parseCommandLine(c.args).runtime.windowSizeGiven, c.sized);
}

// Numbers are plain decimals: strtod would read "0x438" as 1080 and take
// exponents, infinities and leading spaces.
INSTANTIATE_TEST_SUITE_P(
    Numbers, CommandLineRefuses,
    ::testing::Values(BadLine{{"--screen", "0x438x0x780"}, "--screen"}, BadLine{{"--screen", "1e3x1920"}, "--screen"},
                      BadLine{{"--screen", " 1080x1920"}, "--screen"}, BadLine{{"--screen", "1080x+1920"}, "--screen"},
                      BadLine{{"--insets", "1e300,0,0,0"}, "--insets"}, BadLine{{"--insets", "0x10,0,0,0"}, "--insets"},
                      BadLine{{"--insets", "0,0,0,20000"}, "--insets"},
                      BadLine{{"--insets", "1000,0,920,0"}, "--insets leave nothing of the screen"},
                      BadLine{{"--insets", "0,600,0,500", "--screen", "1080x1920"}, "--insets leave nothing"},
                      BadLine{{"--screen", "1080x2400", "--insets", "0,540,0,540"}, "--insets leave nothing"},
                      BadLine{{"--quit-after", "0x10"}, "--quit-after"}, BadLine{{"--quit-after", "1e9"}, "--quit-after"},
                      BadLine{{"--scale", ".5"}, "--scale"}, BadLine{{"--scale", "0.5 "}, "--scale"}));

// A script is a small text file, refused before anything of it is held.
INSTANTIATE_TEST_SUITE_P(
    Scripts, CommandLineRefuses,
    ::testing::Values(BadLine{{"--script", "/nowhere/s.txt"}, "cannot open /nowhere/s.txt"},
                      BadLine{{"--script", "/dev/zero"}, "/dev/zero is not a file"},
                      BadLine{{"--script", "/tmp"}, "/tmp is not a file"},
                      BadLine{{"--script", scriptFile("big.txt", std::string(engine::maxScriptBytes + 1, '\n'))},
                              "larger than"},
                      BadLine{{"--script", scriptFile("long.txt", "wait 1\nshot " +
                                                                      std::string(engine::maxScriptLineBytes, 'x') +
                                                                      ".png\n")},
                              "line 2 is longer than"}));

// The other side of the refusals above: values exactly at the limit must pass, so that a check
// which is one too strict is caught.
TEST(CommandLine, TakesScriptsAndInsetsUpToTheirLimits) {
    // The 9 is the length of "shot " and ".png" together, 5 and 4, so the line comes out at
    // exactly the longest length allowed.
    const std::string longest = "shot " + std::string(engine::maxScriptLineBytes - 9, 'x') + ".png";
    // Empty lines fill the file up. The filler leaves out the long line and its line break, so the
    // whole is exactly maxScriptBytes; the refused file above is one byte more.
    const std::string script = scriptFile("edge.txt", std::string(engine::maxScriptBytes - longest.size() - 1, '\n') +
                                                          longest + "\n");
    // The first and third insets come off the height of 1920: 959.5 and 960 leave half a unit,
    // which is enough, while the 1000 and 920 refused above leave nothing.
    const CommandLine line = parseCommandLine({"--headless", "--script", script, "--insets", "959.5,0,960,0"});
    EXPECT_TRUE(line.error.empty()) << line.error;
    EXPECT_EQ(line.runtime.insets, (engine::Insets{959.5, 0, 960, 0}));
}

}  // namespace
}  // namespace terco
