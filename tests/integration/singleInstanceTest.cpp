// One instance of the app per documents folder: a second start on the same
// folder says so and stops before it touches anything, and the log file
// cannot hold start-up up.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/storage/folderLock.hpp"
#include "support/testApp.hpp"

namespace terco {
namespace {

using Clock = std::chrono::steady_clock;

// Meant for a shell: the assignments in front become the program's environment, and callers append
// further options and redirections. Paths stand in single quotes, so spaces pass, but a path must
// not hold a single quote itself.
std::string program(const testing::TempFolder& docs) {
    return std::string("SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen '") + TERCO_EXE + "' --headless --docs '" +
           docs.path().string() + "' --assets '" + TERCO_ASSET_ROOT + "'";
}

// std::system gives a wait status, from which the exit code has to be unpacked. A shell ended by a
// signal yields -1, which equals neither of the codes expected here, 0 and 3.
int exitCodeOf(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Polls every 20 ms and returns as soon as the lock is in the wanted state; false means 20 seconds
// went by without it.
bool waitFor(bool wanted, const std::string& folder) {
    const auto until = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < until) {
        if (engine::FolderLock::heldElsewhere(folder) == wanted) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

TEST(SingleInstance, ASecondStartOnTheSameFolderSaysSoAndStops) {
    testing::TempFolder docs, work;
    docs.write("TercoSettings.json", R"({"INDEX": 12})");
    // The first instance runs on the real clock for a while, as a user's would.
    std::system((program(docs) + " --quit-after 4000 > '" + work.file("first.txt") + "' 2>&1 &").c_str());
    // The command ends in &, so std::system returns before the app is up; without this wait the
    // second start could take the folder first.
    ASSERT_TRUE(waitFor(true, docs.path().string())) << "the first instance never held its folder";

    const int second = exitCodeOf(program(docs) + " --fast --quit-after 100 > /dev/null 2> '" +
                                  work.file("second.txt") + "'");
    EXPECT_EQ(second, 3);
    const std::string said = work.read("second.txt");
    EXPECT_NE(said.find("is in use by another instance of the app"), std::string::npos) << said;

    // Nothing kills the first instance: it ends by its own --quit-after, and the next start must
    // not come sooner.
    ASSERT_TRUE(waitFor(false, docs.path().string())) << "the first instance did not end";
    EXPECT_EQ(exitCodeOf(program(docs) + " --fast --quit-after 100 > /dev/null 2>&1"), 0)
        << "once the first has gone, the folder is free again";
    EXPECT_EQ(docs.read("TercoSettings.json"), R"({"INDEX": 12})");
}

TEST(LogFile, AFifoOrAFolderIsRefusedWithoutHoldingUpStartUp) {
    testing::TempFolder docs, work;
    const std::string fifo = work.file("log.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& log : {fifo, work.path().string()}) {
        SCOPED_TRACE(log);
        const auto started = Clock::now();
        // Opening a FIFO for writing blocks while nobody reads it, so timeout ends a start that
        // hangs, with code 124. env is there because timeout runs a program and does not
        // understand leading assignments.
        const int code = exitCodeOf("timeout 60 env " + program(docs) + " --fast --quit-after 100 --log '" + log + "' > '" +
                                    work.file("out.txt") + "' 2>&1");
        EXPECT_EQ(code, 0);
        EXPECT_LT(Clock::now() - started, std::chrono::seconds(50)) << "start-up waited on the log";
        const std::string out = work.read("out.txt");
        EXPECT_NE(out.find("log: cannot open " + log), std::string::npos) << out;
    }
}

}  // namespace
}  // namespace terco
