/*
 * Opens an SDL window with a renderer and releases both at the end. A headless run hides the
 * window and draws in software into canvas_, while a visible one draws to the window itself. A
 * failure is logged and leaves the renderer null, so callers have to check ok() after
 * construction.
 */
#include "engine/runtime/window.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/log.hpp"

namespace engine {

Window::Window(int pixelWidth, int pixelHeight, bool headless, const std::string& title, Log& log) {
    const Uint32 flags = headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, pixelWidth, pixelHeight,
                               flags);
    if (!window_) {
        log.line(std::string("window: ") + SDL_GetError());
        return;
    }
    // SDL reads this hint when a texture is created, so it must be set before textures are made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (headless) {
        // No alpha channel, like a window's own surface, so blending gives
        // the same pixels a window would show.
        canvas_ = SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_RGB888);
        if (canvas_) renderer_ = SDL_CreateSoftwareRenderer(canvas_);
    } else {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // Falls back to software drawing without asking for vsync.
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) log.line(std::string("renderer: ") + SDL_GetError());
    // This covers filled shapes and lines; textures carry a blend mode of their own.
    if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Window::~Window() {
    // The renderer goes first because it draws into the canvas or the window.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (canvas_) SDL_FreeSurface(canvas_);
    if (window_) SDL_DestroyWindow(window_);
}

void Window::setIcon(const std::string& pngPath) {
    if (!window_) return;
    if (SDL_Surface* icon = IMG_Load(pngPath.c_str())) {
        SDL_SetWindowIcon(window_, icon);
        // SDL keeps its own copy of the icon, so the surface can go. An image that fails to load
        // leaves the icon as it was.
        SDL_FreeSurface(icon);
    }
}

void Window::present() {
    // The canvas is the frame: there is nothing to show it on.
    if (renderer_ && !canvas_) SDL_RenderPresent(renderer_);
}

void Window::desktopSize(int& width, int& height) {
    SDL_DisplayMode mode;
    // Display 0 is the one asked.
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        width = mode.w;
        height = mode.h;
    } else {
        width = height = 0;
    }
}

}  // namespace engine
