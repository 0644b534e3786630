/*
 * Checks what Log keeps in memory and what it puts in a file: a repeated key is logged once,
 * memory holds a bounded number of lines while the file gets them all, and a refused file leaves
 * logging in memory at work.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/log.hpp"
#include "support/tempFolder.hpp"

namespace engine {
namespace {

TEST(Log, OnceLogsAKeyOnlyTheFirstTime) {
    Log log;
    log.setEcho(false);
    log.once("audio:a.mp3", "Audio: cannot load a.mp3");
    log.once("audio:a.mp3", "Audio: cannot load a.mp3");
    log.once("audio:b.mp3", "Audio: cannot load b.mp3");
    EXPECT_EQ(log.lines(), (std::deque<std::string>{"Audio: cannot load a.mp3", "Audio: cannot load b.mp3"}));
    EXPECT_TRUE(log.contains("b.mp3"));
    EXPECT_FALSE(log.contains("c.mp3"));
}

TEST(Log, KeepsOnlyTheLastLines) {
    Log log(3);
    log.setEcho(false);
    for (int i = 1; i <= 5; ++i) log.line("line " + std::to_string(i));
    EXPECT_EQ(log.lines(), (std::deque<std::string>{"line 3", "line 4", "line 5"}));
}

TEST(Log, FileGetsEveryLineAppended) {
    ::testsupport::TempFolder scratch;
    const auto path = scratch.path() / "log.txt";
    {
        // Text already in the file must survive, so setFile has to append and not truncate.
        std::ofstream earlier(path);
        earlier << "from an earlier run\n";
    }
    {
        // With room for one line, "second" pushes the first out of memory, yet both must be in the
        // file. The scope ends the Log before the file is read back.
        Log log(1);
        log.setEcho(false);
        ASSERT_TRUE(log.setFile(path.string()));
        log.line("Requisição concluída!");
        log.line("second");
    }
    std::ifstream file(path);
    std::string content{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_EQ(content, "from an earlier run\nRequisição concluída!\nsecond\n");
}

TEST(Log, UnopenableFileIsReportedAndLoggingGoesOn) {
    Log log;
    log.setEcho(false);
    EXPECT_FALSE(log.setFile("/nonexistent-folder/log.txt"));
    log.line("still logged");
    EXPECT_TRUE(log.contains("still logged"));
}

}  // namespace
}  // namespace engine
