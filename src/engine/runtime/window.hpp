#pragma once
// The SDL window and renderer of a real or headless (offscreen) run. On a
// desktop the window is resizable, can be maximised and goes full screen
// (F11 or the window manager's own controls); it keeps track of its size
// and place as the user left them, so they can be remembered.
#include <string>
#include <vector>

#include "engine/runtime/windowGeometry.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_WindowEvent;
struct SDL_Rect;

namespace engine {

class Log;

struct WindowSpec {
    int width = 0, height = 0;  // pixels
    bool placed = false;        // at x, y; otherwise centred
    int x = 0, y = 0;
    // headless: SDL's offscreen video and a software renderer that draws
    // straight into a surface of our own. A software renderer on the window
    // itself would present through the offscreen driver's GL window texture
    // (Mesa's llvmpipe): a third of the frame spent showing what nobody sees.
    bool headless = false;
    bool desktop = false;  // resizable, maximisable, full screen
    bool maximized = false;
    // The --renderer choice, empty to fit the machine (see rendererChoice.hpp);
    // a headless window always draws in software.
    std::string renderer = {};
};

class Window {
public:
    Window(const WindowSpec& spec, const std::string& title, Log& log);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    SDL_Renderer* renderer() const { return renderer_; }
    void setIcon(const std::string& pngPath);
    void setTitle(const std::string& title);
    // Shows the frame drawn; `changed`: the pixels that differ from the
    // frame shown before, empty for all of them.
    void present(const std::vector<PixelRect>& changed = {});

    // The drawing area in pixels.
    void pixelSize(int& width, int& height) const;
    // Follows a window event; true when the drawing area changed size.
    bool follow(const SDL_WindowEvent& event);
    void toggleFullscreen();
    // The size and place to remember: as last seen neither maximised nor
    // full screen, and whether it is maximised now.
    WindowGeometry geometry() const;

    // Desktop size in pixels, for fitting a window; 0 when unknown.
    static void desktopSize(int& width, int& height);
    // The usable area of every display, the primary first.
    static std::vector<PixelRect> displayBounds();

private:
    void noteNormalGeometry();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* canvas_ = nullptr;  // headless only: what the renderer draws into
    WindowGeometry normal_;
    bool fullscreen_ = false;  // by F11
    bool maximizedBeforeFullscreen_ = false;
    // SDL's software renderer on the window's own surface.
    bool drawsIntoSurface_ = false;
    std::vector<SDL_Rect> rects_;  // reused by present()
};

}  // namespace engine
