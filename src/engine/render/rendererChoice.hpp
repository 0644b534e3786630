#pragma once
// Which SDL renderer a window draws with. A real GPU keeps SDL's
// accelerated renderer. Where the OpenGL driver is itself a software
// rasteriser (Mesa's llvmpipe or softpipe: a machine without a GPU driver,
// a virtual display), that renderer only adds work on the CPU: SDL's
// software renderer draws straight into the window's own surface instead,
// with framebuffer acceleration off so that surface is not shown through a
// GL texture either. --renderer NAME forces a driver ("software",
// "opengl", "opengles2", ...).
#include <SDL.h>

#include <string>
#include <vector>

namespace engine {

class Log;

struct RendererChoice {
    std::string driver;  // an SDL render driver name; empty: SDL's first accelerated one
    bool software = false;
    std::string why;     // for the log line
};

// forced: the --renderer name or empty; acceleratedDriver: the driver SDL
// would pick; glRenderer: that OpenGL driver's GL_RENDERER, when it is one
// and was asked; cpuOnly: why OpenGL can only be drawn by the CPU here,
// known without asking it (openGlOnTheCpu), or empty.
RendererChoice chooseRenderer(const std::string& forced, const std::string& acceleratedDriver,
                              const std::string& glRenderer, const std::string& cpuOnly = "");

// Whether OpenGL must be asked for its renderer's name to choose. Asking
// loads the OpenGL driver into the app for good (Mesa's llvmpipe: about
// 60 MB and 17 threads, and 30 ms of start-up), so it is asked only where
// the answer is not known already.
bool needsGlRendererName(const std::string& forced, const std::string& acceleratedDriver,
                         const std::string& cpuOnly);

// How the window's display lets OpenGL draw: an X server offers the GPU to
// Mesa through DRI3 or DRI2 and to NVIDIA's driver through its own GLX;
// without any of them (Xvfb, a VNC or remote desktop server, a server
// without acceleration) its OpenGL is drawn by the CPU.
enum class DisplayRendering { unknown, gpu, cpuOnly };

// Why OpenGL can only be drawn by the CPU, from what the machine shows
// without loading it: no GPU device, or a display that offers no GPU.
// Empty when a GPU may draw it.
std::string openGlOnTheCpu(bool gpuDevice, DisplayRendering display);

// A desktop Linux machine shows its GPUs as device files (/dev/dri, the
// NVIDIA driver's /dev/nvidia*); elsewhere there is no such sign and the
// answer is yes.
bool hasGpuDevice();

// Asks the window's X server for its extensions (one round trip, no OpenGL
// loaded); unknown on other displays and platforms.
DisplayRendering displayRendering(SDL_Window* window);

// The render drivers SDL has here, by name.
std::vector<std::string> renderDriverNames();

// Chooses (asking OpenGL for its renderer's name only when that decides),
// creates the renderer for `window` and logs one line: "renderer NAME (why)".
// Falls back to the software renderer when the chosen one cannot start.
SDL_Renderer* createWindowRenderer(SDL_Window* window, const std::string& forced, Log& log);

}  // namespace engine
