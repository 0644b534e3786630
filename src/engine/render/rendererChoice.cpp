/*
 * Decides how a window is drawn and creates its SDL renderer. createWindowRenderer gathers its
 * evidence step by step: SDL's driver list, the device files, the X server's extensions and, last,
 * the name OpenGL gives for itself, which takes a hidden window and a context. chooseRenderer,
 * openGlOnTheCpu and needsGlRendererName turn those answers into a choice from their arguments
 * alone, without calling SDL. The hints are set between the choice and the creation, because SDL
 * reads them while it sets the renderer up.
 */
#include "engine/render/rendererChoice.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/core/log.hpp"

#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
#include <SDL_syswm.h>
#include <dlfcn.h>
// Guards the X11 query in displayRendering, so Xlib's types are needed only where these headers
// are included.
#define TERCO_ASKS_X11 1
#endif

namespace engine {

namespace {

constexpr unsigned glRendererEnum = 0x1F01;  // GL_RENDERER

// A prefix test, so "opengl", "opengles" and "opengles2" all count.
bool isOpenGl(const std::string& driver) { return driver.rfind("opengl", 0) == 0; }

// Looks for a known name anywhere in the text, in lower case: "Software Rasterizer" matches
// "software rasterizer". The unsigned char parameter keeps std::tolower defined for bytes above
// 127.
bool drawnByTheCpu(const std::string& glRenderer) {
    std::string lower = glRenderer;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* rasteriser : {"llvmpipe", "softpipe", "software rasterizer", "swrast"})
        if (lower.find(rasteriser) != std::string::npos) return true;
    return false;
}

std::string firstAcceleratedDriver() {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED)) return info.name;
    }
    return "";
}

// Gives -1 for a name SDL does not list, which SDL_CreateRenderer takes as "the first driver that
// supports the flags".
int driverIndex(const std::string& name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) return i;
    }
    return -1;
}

// GL_RENDERER of the OpenGL driver, from a hidden window of its own; empty
// when OpenGL cannot start.
std::string openGlRendererName() {
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!probe) return "";
    std::string name;
    if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
        using GetString = const unsigned char* (*)(unsigned);
        // Creating the context made it current, which glGetString needs. The text belongs to
        // OpenGL, so it is copied into `name` before the context goes.
        if (auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
            if (const unsigned char* text = getString(glRendererEnum)) name = reinterpret_cast<const char*>(text);
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);
    return name;
}

}  // namespace

// The first rule that applies wins, so a forced name beats all evidence. With "opengl", a
// glRenderer of "llvmpipe" and an empty cpuOnly, the third rule gives software; with "direct3d"
// glRenderer is not tested and the driver stays accelerated.
RendererChoice chooseRenderer(const std::string& forced, const std::string& acceleratedDriver,
                              const std::string& glRenderer, const std::string& cpuOnly) {
    if (!forced.empty()) return RendererChoice{forced, forced == "software", "--renderer"};
    if (isOpenGl(acceleratedDriver) && !cpuOnly.empty())
        return RendererChoice{"software", true, cpuOnly + ": OpenGL would be drawn by the CPU"};
    if (isOpenGl(acceleratedDriver) && drawnByTheCpu(glRenderer))
        return RendererChoice{"software", true, "OpenGL is " + glRenderer + ", drawn by the CPU"};
    if (acceleratedDriver.empty()) return RendererChoice{"software", true, "no accelerated renderer"};
    std::string why = glRenderer.empty() ? "accelerated" : glRenderer;
    return RendererChoice{acceleratedDriver, false, why};
}

// Mirrors the conditions under which chooseRenderer gets as far as testing glRenderer; change the
// two together, or the name is asked for in vain or missing when it decides.
bool needsGlRendererName(const std::string& forced, const std::string& acceleratedDriver,
                         const std::string& cpuOnly) {
    return forced.empty() && isOpenGl(acceleratedDriver) && cpuOnly.empty();
}

std::string openGlOnTheCpu(bool gpuDevice, DisplayRendering display) {
    if (!gpuDevice) return "no GPU device";
    // An unknown display does not rule the GPU out: the result stays empty and OpenGL's own name
    // decides.
    if (display == DisplayRendering::cpuOnly) return "the display offers no GPU";
    return "";
}

DisplayRendering displayRendering(SDL_Window* window) {
#ifdef TERCO_ASKS_X11
    SDL_SysWMinfo info;
    // SDL checks this version to know the struct's layout, so it must be filled in before the
    // call.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return DisplayRendering::unknown;
    // SDL has Xlib loaded already; the app itself does not link it.
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    // With RTLD_NOLOAD dlopen only finds a library already in the process and gives null
    // otherwise. A handle it does give holds a reference, which dlclose returns below.
    if (!xlib) return DisplayRendering::unknown;
    using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
    auto query = reinterpret_cast<QueryExtension>(dlsym(xlib, "XQueryExtension"));
    DisplayRendering rendering = DisplayRendering::unknown;
    if (query) {
        // Once the server can be asked, a missing extension means something: cpuOnly stands unless
        // at least one of the three is present.
        rendering = DisplayRendering::cpuOnly;
        for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
            int opcode = 0, firstEvent = 0, firstError = 0;
            if (query(info.info.x11.display, extension, &opcode, &firstEvent, &firstError))
                rendering = DisplayRendering::gpu;
        }
    }
    dlclose(xlib);
    return rendering;
#else
    (void)window;
    return DisplayRendering::unknown;
#endif
}

bool hasGpuDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
    namespace fs = std::filesystem;
    // The error_code overloads do not throw: a missing or unreadable /dev/dri ends the loop and
    // counts as no device.
    std::error_code error;
    if (fs::exists("/dev/nvidia0", error) || fs::exists("/dev/nvidiactl", error)) return true;
    for (fs::directory_iterator it("/dev/dri", error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return false;
#else
    return true;
#endif
}

std::vector<std::string> renderDriverNames() {
    std::vector<std::string> names;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0) names.push_back(info.name);
    }
    return names;
}

SDL_Renderer* createWindowRenderer(SDL_Window* window, const std::string& forced, Log& log) {
    const std::string accelerated = firstAcceleratedDriver();
    const bool gpuDevice = hasGpuDevice();
    // The display is asked only where the device files leave it open.
    const std::string cpuOnly =
        forced.empty() && isOpenGl(accelerated)
            ? openGlOnTheCpu(gpuDevice, gpuDevice ? displayRendering(window) : DisplayRendering::unknown)
            : "";
    const bool ask = needsGlRendererName(forced, accelerated, cpuOnly);
    RendererChoice choice = chooseRenderer(forced, accelerated, ask ? openGlRendererName() : "", cpuOnly);
    // Before the window's surface exists: a software renderer then draws
    // into plain memory that the window shows, not into a GL texture.
    if (choice.software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Naming a driver turns SDL's command batching off; keep it.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // The `|` binds tighter than `?:`, so vsync goes with the accelerated flag only.
    const Uint32 flags = choice.software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, driverIndex(choice.driver), flags);
    // A forced driver that fails falls back too. The error is logged before the next SDL calls can
    // replace it, and the hint is set here because the first choice did not set it.
    if (!renderer && !choice.software) {
        log.line(std::string("renderer ") + choice.driver + ": " + SDL_GetError());
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        choice = RendererChoice{"software", true, "the accelerated renderer did not start"};
        renderer = SDL_CreateRenderer(window, driverIndex(choice.driver), SDL_RENDERER_SOFTWARE);
    }
    SDL_RendererInfo info;
    // Logs the name SDL reports for the renderer it made, which can differ from the chosen one
    // when driverIndex gave -1.
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0)
        log.line(std::string("renderer ") + info.name + " (" + choice.why + ")");
    return renderer;
}

}  // namespace engine
