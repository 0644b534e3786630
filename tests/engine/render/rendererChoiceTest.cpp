// The window's renderer fits the machine: a GPU keeps SDL's accelerated
// renderer; an OpenGL that is itself drawn by the CPU gives way to SDL's
// software renderer; --renderer has the last word.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/rendererChoice.hpp"

namespace engine {
namespace {

struct Machine {
    const char* name;
    const char* forced;
    const char* accelerated;
    const char* glRenderer;
    const char* driver;
    bool software;
    bool gpuDevice = true;
};

void PrintTo(const Machine& machine, std::ostream* out) { *out << machine.name; }

class RendererChoiceTest : public ::testing::TestWithParam<Machine> {};

TEST_P(RendererChoiceTest, FitsTheMachine) {
    const Machine& m = GetParam();
    const bool asked = needsGlRendererName(m.forced, m.accelerated, m.gpuDevice);
    const RendererChoice choice = chooseRenderer(m.forced, m.accelerated, asked ? m.glRenderer : "", m.gpuDevice);
    EXPECT_EQ(choice.driver, m.driver);
    EXPECT_EQ(choice.software, m.software);
    EXPECT_FALSE(choice.why.empty()) << "the log line says why";
}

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
        Machine{"noGpuDeviceForcedOpenGl", "opengl", "opengl", "", "opengl", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RendererChoice, OpenGlIsAskedOnlyWhereItsAnswerDecides) {
    EXPECT_TRUE(needsGlRendererName("", "opengl", true));
    EXPECT_TRUE(needsGlRendererName("", "opengles2", true));
    EXPECT_FALSE(needsGlRendererName("", "opengl", false)) << "no GPU device: drawn by the CPU in any case";
    EXPECT_FALSE(needsGlRendererName("opengl", "opengl", true)) << "--renderer decides";
    EXPECT_FALSE(needsGlRendererName("", "direct3d11", true));
}

TEST(RendererChoice, TheSoftwareRendererIsAlwaysThere) {
    const auto names = renderDriverNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "software"), names.end());
}

}  // namespace
}  // namespace engine
