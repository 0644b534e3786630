// The app saves the user's place after every step. A process killed at any
// moment (a crash, a phone reclaiming memory, a power cut) must leave the old
// file or the new one, never a torn one, and nothing behind that piles up.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/testApp.hpp"

// Starts the real program again and again on one settings folder, sends it SIGKILL at a random
// moment and checks what is left on disk. Each run goes on from the INDEX the run before it left,
// so the folder is shared state while every run gets a log of its own. The log is the second
// witness: its count of finished saves must agree with how far INDEX has moved. A last run that
// quits by itself shows that start-up sweeps away the temporaries.
extern char** environ;

namespace terco {
namespace {

namespace fs = std::filesystem;

constexpr int kills = 100;
// One kill in five falls in start-up (loading, sweeping); the others at a
// moment uniform over the steps that follow the first save.
constexpr int startUpKillsPerFive = 1;
// Both are real milliseconds slept by the test, not the waits of the script.
constexpr int latestStartUpKillMs = 150, latestKillAfterSaveMs = 250;
// Far enough from the end of the rosary that no run reaches it.
constexpr int highestStartIndex = 60;

// The script has to outlast its kill: a run that reached quit would exit by itself and fail the
// WIFSIGNALED check.
std::string stepScript() {
    std::string script = "wait 1500\n";
    for (int i = 0; i < 400; ++i) script += "tap 540 870\nwait 1000\n";
    return script + "quit\n";
}

// FAVOURITE is there to show that a save carries along a value the steps do not touch; the test
// looks for it after every kill.
nlohmann::json settingsAt(int index) {
    return {{"INDEX", index},     {"INDEX_ROSARIO", 0}, {"MISTERIO", 1},    {"VERSION", 135},
            {"JACULATORIA", false}, {"IDMUSICA", 1},   {"TIPO_ROSARIO", 1}, {"LADAINHA", false},
            {"IDIOMA", 1},        {"TIPO_TERCO", 1},    {"NARRADOR", false}, {"VIBRAR", true},
            {"MUSICA", true},     {"FAVOURITE", "kept through every save"}};
}

// Returns the child's pid, or -1 if it could not be spawned. The first argument is the program's
// path, used without a search of PATH. The caller has to reap the child with waitpid.
pid_t launch(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    // posix_spawn finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // posix_spawn returns an error number instead of setting errno, so anything but 0 is a
    // failure.
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Polls the log from outside, rereading it whole each time. A log not created yet reads as empty
// text and simply means another round.
bool waitForFirstSave(const std::string& logFile) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < giveUp) {
        std::ifstream in(logFile);
        const std::string log(std::istreambuf_iterator<char>(in), {});
        if (log.find("save TercoSettings.json") != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return false;
}

// Counts matches that do not overlap. The part must not be empty, as the search moves on by its
// length.
int countLines(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

std::vector<std::string> temporariesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind(".TercoSettings.json.", 0) == 0)
            names.push_back(entry.path().filename().string());
    return names;
}

TEST(KillTest, EveryKillLeavesASavedPositionAndARestartLeavesNoTemporary) {
    testing::TempFolder work, docs;
    work.write("steps.txt", stepScript());
    docs.write("TercoSettings.json", settingsAt(0).dump());

    // TERCO_KILL_SEED=N replays the kills of the run that printed N.
    const char* given = std::getenv("TERCO_KILL_SEED");
    // The seed fixes the random draws, not the scheduling of the processes, so a replay repeats
    // the delays but may hit a slightly different instruction.
    const unsigned seed = given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : std::random_device{}();
    // Flushed at once, so the seed is already out if the test dies later.
    std::cout << "kill test seed " << seed << " (replay with TERCO_KILL_SEED=" << seed << ")" << std::endl;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> startUpMs(0, latestStartUpKillMs), afterSaveMs(0, latestKillAfterSaveMs);
    std::uniform_int_distribution<int> fifths(1, 5);
    SCOPED_TRACE("seed " + std::to_string(seed));

    int interruptedSaves = 0, savesSeen = 0;
    const auto began = std::chrono::steady_clock::now();
    for (int kill = 0; kill < kills; ++kill) {
        const std::string logFile = work.file("log" + std::to_string(kill) + ".txt");
        // Read before the launch, because the new process will overwrite it.
        const int startIndex = nlohmann::json::parse(docs.read("TercoSettings.json"))["INDEX"];
        const pid_t pid = launch({TERCO_EXE, "--headless", "--fast", "--docs", docs.path().string(), "--assets",
                                  TERCO_ASSET_ROOT, "--scene", "mainTerco", "--now", "2026-12-24 16:00", "--script",
                                  work.file("steps.txt"), "--log", logFile});
        ASSERT_GT(pid, 0);
        // A draw from 1 to 5 that gives 1 picks a start-up kill. Each run takes two draws in this
        // order, and changing that changes what a seed replays.
        if (fifths(random) <= startUpKillsPerFive) {
            std::this_thread::sleep_for(std::chrono::milliseconds(startUpMs(random)));
        } else {
            ASSERT_TRUE(waitForFirstSave(logFile)) << "run " << kill << " saved nothing within 10 s";
            std::this_thread::sleep_for(std::chrono::milliseconds(afterSaveMs(random)));
        }
        ::kill(pid, SIGKILL);
        // Waiting for the child's end ensures it writes nothing more while its files are examined.
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "run " << kill << " ended before its kill";

        const std::string log = work.read("log" + std::to_string(kill) + ".txt");
        const int saves = countLines(log, "save TercoSettings.json ok");
        savesSeen += saves;
        // The removal is logged by the start that finds the temporary, so it counts a kill of an
        // earlier run. The comparison adds 0 or 1, however many files were removed.
        interruptedSaves += log.find("settings: removed") != std::string::npos;
        const std::string text = docs.read("TercoSettings.json");
        // With exceptions off, torn text gives a discarded value, which is not an object.
        const nlohmann::json saved = nlohmann::json::parse(text, nullptr, false);
        ASSERT_TRUE(saved.is_object()) << "run " << kill << " left a torn file: " << text;
        EXPECT_EQ(saved.value("FAVOURITE", ""), "kept through every save");
        // The file holds the last save the log reported, or the one after it
        // when the kill fell between its rename and its log line.
        const int index = saved.value("INDEX", -1);
        // Each step moves INDEX by one: from 12 with 3 logged saves, 15 and 16 both pass.
        EXPECT_TRUE(index == startIndex + saves || index == startIndex + saves + 1)
            << "run " << kill << ": INDEX " << index << " after " << saves << " saves from " << startIndex;
        EXPECT_FALSE(docs.exists("TercoSettings.json.bad")) << "a good file was taken for a damaged one";
        // A run may start at 60, but 61 goes back to 0.
        if (index > highestStartIndex) docs.write("TercoSettings.json", settingsAt(0).dump());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    work.write("quit.txt", "wait 100\nquit\n");
    const pid_t last = launch({TERCO_EXE, "--headless", "--fast", "--docs", docs.path().string(), "--assets", TERCO_ASSET_ROOT,
                               "--script", work.file("quit.txt"), "--log", work.file("last.txt")});
    int status = 0;
    ::waitpid(last, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Picks up a temporary left by the final kill, which no run of the loop could report.
    interruptedSaves += work.read("last.txt").find("settings: removed") != std::string::npos;
    EXPECT_EQ(temporariesIn(docs.path()), std::vector<std::string>{});
    // More than 50 saves over the 100 runs, or the kills would have tested little.
    EXPECT_GT(savesSeen, kills / 2) << "the runs should save between the kills";

    std::cout << kills << " kills in " << seconds << " s, " << savesSeen << " saves logged, " << interruptedSaves
              << " kills in the middle of a save (temporaries swept at the next start)\n";
    RecordProperty("saves", savesSeen);
    RecordProperty("interruptedSaves", interruptedSaves);
}

}  // namespace
}  // namespace terco
