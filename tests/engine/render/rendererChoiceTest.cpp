// The window's renderer fits the machine: a GPU keeps SDL's accelerated
// renderer; an OpenGL that is itself drawn by the CPU gives way to SDL's
// software renderer; --renderer has the last word.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/render/rendererChoice.hpp"

namespace engine {
namespace {

// Checks how a renderer is picked, first from tables of made-up machines and then against real SDL
// video drivers. Each Machine row holds the inputs and the expected driver. openGlOnTheCpu turns
// the GPU device and display into a reason, empty when there is none; needsGlRendererName uses it
// to say whether OpenGL's renderer name is worth asking for, and chooseRenderer decides from all
// of it. The later tests ask displayRendering about windows on the offscreen driver and on a
// virtual X server started for the purpose.
struct Machine {
    const char* name;
    const char* forced;
    const char* accelerated;
    const char* glRenderer;
    const char* driver;
    bool software;
    bool gpuDevice = true;
    DisplayRendering display = DisplayRendering::unknown;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Machine's namespace.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const Machine& machine, std::ostream* out) { *out << machine.name; }

class RendererChoiceTest : public ::testing::TestWithParam<Machine> {};

TEST_P(RendererChoiceTest, FitsTheMachine) {
    const Machine& m = GetParam();
    const std::string cpuOnly = openGlOnTheCpu(m.gpuDevice, m.display);
    const bool asked = needsGlRendererName(m.forced, m.accelerated, cpuOnly);
    // The name is passed on only if it was asked for, as a caller would do. In the
    // "displayWithoutGpu" row the name is a real GPU's, yet it is replaced by "" and the display's
    // reason leads to software.
    const RendererChoice choice = chooseRenderer(m.forced, m.accelerated, asked ? m.glRenderer : "", cpuOnly);
    EXPECT_EQ(choice.driver, m.driver);
    EXPECT_EQ(choice.software, m.software);
    EXPECT_FALSE(choice.why.empty()) << "the log line says why";
}

// Rows that leave out the last two values have a GPU device and a display that cannot tell. The
// row's name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Machines, RendererChoiceTest,
    ::testing::Values(
        Machine{"gpu", "", "opengl", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "opengl", false},
        Machine{"llvmpipe", "", "opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", "software", true},
        Machine{"softpipe", "", "opengles2", "softpipe", "software", true},
        Machine{"softwareRasterizer", "", "opengl", "Software Rasterizer", "software", true},
        Machine{"notOpenGl", "", "direct3d11", "", "direct3d11", false},
        Machine{"noAcceleration", "", "", "", "software", true},
        Machine{"forcedOpenGl", "opengl", "opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", "opengl", false},
        Machine{"forcedSoftware", "software", "opengl", "Mesa Intel(R) UHD Graphics 620", "software", true},
        // No GPU device: OpenGL is not even asked (its driver would stay loaded).
        Machine{"noGpuDevice", "", "opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", "software", true, false},
        Machine{"noGpuDeviceForcedOpenGl", "opengl", "opengl", "", "opengl", false, false},
        // A GPU in the machine, a display that cannot reach it (Xvfb, VNC):
        // not asked either; a display that can, or one that cannot tell, is.
        Machine{"displayWithoutGpu", "", "opengl", "Mesa Intel(R) UHD Graphics 620", "software", true, true,
                DisplayRendering::cpuOnly},
        Machine{"displayWithGpu", "", "opengl", "Mesa Intel(R) UHD Graphics 620", "opengl", false, true,
                DisplayRendering::gpu},
        Machine{"displayWithGpuButLlvmpipe", "", "opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", "software", true, true,
                DisplayRendering::gpu},
        Machine{"displayWithoutGpuForcedOpenGl", "opengl", "opengl", "", "opengl", false, true,
                DisplayRendering::cpuOnly}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RendererChoice, OpenGlIsAskedOnlyWhereItsAnswerDecides) {
    EXPECT_TRUE(needsGlRendererName("", "opengl", ""));
    EXPECT_TRUE(needsGlRendererName("", "opengles2", ""));
    EXPECT_FALSE(needsGlRendererName("", "opengl", "no GPU device")) << "drawn by the CPU in any case";
    EXPECT_FALSE(needsGlRendererName("opengl", "opengl", "")) << "--renderer decides";
    EXPECT_FALSE(needsGlRendererName("", "direct3d11", ""));
}

TEST(RendererChoice, TheMachineTellsWhenOpenGlIsOnTheCpu) {
    // A missing device outweighs a display that claims a GPU. An unknown display gives no reason,
    // which leaves the decision to OpenGL's own name.
    EXPECT_EQ(openGlOnTheCpu(false, DisplayRendering::gpu), "no GPU device");
    EXPECT_EQ(openGlOnTheCpu(true, DisplayRendering::cpuOnly), "the display offers no GPU");
    EXPECT_EQ(openGlOnTheCpu(true, DisplayRendering::gpu), "");
    EXPECT_EQ(openGlOnTheCpu(true, DisplayRendering::unknown), "");
}

TEST(RendererChoice, AnOffscreenWindowShowsNoDisplayToAsk) {
    ASSERT_EQ(SDL_VideoInit("offscreen"), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
    // Only an expectation, so that a failure still reaches SDL_VideoQuit below and the video
    // driver does not stay up for later tests.
    EXPECT_NE(window, nullptr) << SDL_GetError();
    EXPECT_EQ(displayRendering(window), DisplayRendering::unknown);
    if (window) SDL_DestroyWindow(window);
    SDL_VideoQuit();
}

// A virtual X server (Xvfb) offers no GPU to OpenGL, whatever the machine
// has: the window learns so from the server, without loading OpenGL.
TEST(RendererChoice, AVirtualXServerOffersNoGpu) {
    namespace fs = std::filesystem;
    auto named = [](const char* format, int number) {
        char name[64];
        std::snprintf(name, sizeof name, format, number);
        return std::string(name);
    };
    auto socketOf = [&](int number) { return fs::path(named("/tmp/.X11-unix/X%d", number)); };
    // Takes the first number from 150 up with neither a socket nor a lock file: if only
    // /tmp/.X150-lock exists, display 151 is used.
    int display = 150;
    while (fs::exists(socketOf(display)) || fs::exists(named("/tmp/.X%d-lock", display))) ++display;
    const std::string name = named(":%d", display);
    char xvfb[] = "Xvfb", screen[] = "-screen", zero[] = "0", size[] = "320x240x24", noTcp[] = "-nolisten",
         tcp[] = "tcp";
    // posix_spawnp takes pointers to writable characters, hence the arrays above and this separate
    // string, which must live until the call returns.
    std::string displayArg = name;
    char* argv[] = {xvfb, displayArg.data(), screen, zero, size, noTcp, tcp, nullptr};
    pid_t server = 0;
    if (posix_spawnp(&server, "Xvfb", nullptr, nullptr, argv, environ) != 0) GTEST_SKIP() << "no Xvfb here";
    // The socket appears once the server is listening. The wait ends then, or after 100 * 50 ms,
    // about five seconds.
    for (int i = 0; i < 100 && !fs::exists(socketOf(display)); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the server runs and its pid only if it has already
    // exited, in which case it is also reaped.
    if (waitpid(server, &status, WNOHANG) == server) GTEST_SKIP() << "Xvfb did not start";

    // Must come before SDL_VideoInit, since the x11 driver opens the display named in the
    // environment.
    setenv("DISPLAY", name.c_str(), 1);
    const bool started = SDL_VideoInit("x11") == 0;
    // Starts as a value the last check rejects, so a window that could not be created fails the
    // test instead of passing it.
    DisplayRendering rendering = DisplayRendering::unknown;
    if (started) {
        SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
        if (window) {
            rendering = displayRendering(window);
            SDL_DestroyWindow(window);
        }
        // SDL closes its X connection before the server is killed; Xlib by default ends the whole
        // process when it loses a connection in use.
        SDL_VideoQuit();
    }
    // Killed and reaped before the assertions, because a failed ASSERT returns at once and would
    // leave the server running.
    kill(server, SIGTERM);
    waitpid(server, &status, 0);
    ASSERT_TRUE(started) << SDL_GetError();
    EXPECT_EQ(rendering, DisplayRendering::cpuOnly);
}

// The choice falls back to "software" when nothing accelerated is offered, so SDL has to list a
// driver by that very name.
TEST(RendererChoice, TheSoftwareRendererIsAlwaysThere) {
    const auto names = renderDriverNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "software"), names.end());
}

}  // namespace
}  // namespace engine
